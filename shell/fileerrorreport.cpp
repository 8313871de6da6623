#include "shell/fileerrorreport.h"

#include "shell/form.h"
#include "shell/platformservices.h"
#include "testfile/errors.h"

void reportFileError(int errorNumber, Form &failedWindow, Form &mainWindow)
{
    failedWindow.platform().messageBox(testfile::fileErrorMessage(errorNumber),
                                       PlatformServices::Stop);
    failedWindow.unload();
    mainWindow.show();
}
