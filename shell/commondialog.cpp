#include "commondialog.h"

#include "platformservices.h"

CommonDialog::CommonDialog(PlatformServices &platform, QObject *parent)
    : QObject(parent)
    , m_platform(platform)
{
}

bool CommonDialog::showOpen()
{
    const std::optional<QString> chosen = m_platform.openFileDialog(m_filter);
    if (!chosen)
        return !m_cancelError;
    m_fileName = *chosen;
    return true;
}
