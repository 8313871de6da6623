#include "authoring/frmcreate.h"

#include "ui_frmCreate.h"

frmCreate::frmCreate(PlatformServices &platform, frmBrinta &mainWindow, QObject *parent)
    : DesignedForm(platform, parent)
    , m_mainWindow(mainWindow)
{
}

frmCreate::~frmCreate() = default;

#include "moc_frmcreate.cpp"
