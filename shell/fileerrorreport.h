#pragma once

class Form;

// The one way a file-working handler reports a runtime error: the message
// for the error number in a stop box, then the window the error happened in
// is unloaded and the user is back in the main window, its menu state and
// chosen file kept. Nothing of the failed operation is retried.
void reportFileError(int errorNumber, Form &failedWindow, Form &mainWindow);
