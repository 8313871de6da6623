#include "taking/frmtest.h"

#include "ui_frmTest.h"

frmTest::frmTest(PlatformServices &platform, frmBrinta &mainWindow, QObject *parent)
    : DesignedForm(platform, parent)
    , m_mainWindow(mainWindow)
{
}

frmTest::~frmTest() = default;

#include "moc_frmtest.cpp"
