#pragma once

#include "shell/form.h"

#include <QWidget>

class frmBrinta;
namespace Ui { class frmCreate; }

class frmCreate : public DesignedForm<Ui::frmCreate, QWidget>
{
    Q_OBJECT

public:
    frmCreate(PlatformServices &platform, frmBrinta &mainWindow, QObject *parent = nullptr);
    ~frmCreate() override;

protected:
    void connectControls() override {}

private:
    frmBrinta &m_mainWindow;
};
