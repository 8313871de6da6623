#pragma once

// Names, icon and quitting policy of the running program, shared by main()
// and the start-up benchmark so both start the same way.
void setUpApplication();
