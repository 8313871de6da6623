#pragma once

// Names, icon and quitting policy of the running program, shared by main()
// and the start-up benchmark so both start the same way.
void setUpApplication();

class QIcon;
class QString;

// An icon from designs/ as rendered at build time (`name` without ".png"),
// at scales 1 and 2. Built from pixmaps because an icon loaded from a file
// name makes Qt load every image plugin to identify the file first.
QIcon designIcon(const QString &name);
