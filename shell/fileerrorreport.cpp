#include "fileerrorreport.h"

#include "errors.h"
#include "form.h"
#include "platformservices.h"

void reportFileError(int errorNumber, Form &failedWindow, Form &mainWindow)
{
    failedWindow.platform().messageBox(testfile::fileErrorMessage(errorNumber),
                                       PlatformServices::Stop);
    failedWindow.unload();
    mainWindow.show();
}
