#pragma once

#include "shell/form.h"

#include <QWidget>

class frmBrinta;
namespace Ui { class frmTest; }

class frmTest : public DesignedForm<Ui::frmTest, QWidget>
{
    Q_OBJECT

public:
    frmTest(PlatformServices &platform, frmBrinta &mainWindow, QObject *parent = nullptr);
    ~frmTest() override;

protected:
    void connectControls() override {}

private:
    frmBrinta &m_mainWindow;
};
