#include "form.h"

#include "platformservices.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>

namespace {

QList<Form *> &allForms()
{
    static QList<Form *> forms;
    return forms;
}

int s_modalDepth = 0;

// Windows unloaded while a modal show waits further down the stack. One of
// their handlers, or the menu bar that started the modal show, may still be
// running, so they are destroyed only once every modal show has returned.
QList<QPointer<QWidget>> &unloadedWindows()
{
    static QList<QPointer<QWidget>> windows;
    return windows;
}

void destroyLater(QWidget *window)
{
    if (s_modalDepth > 0)
        unloadedWindows().append(window);
    else
        window->deleteLater();
}

void destroyUnloadedWindows()
{
    const auto windows = std::exchange(unloadedWindows(), {});
    for (const QPointer<QWidget> &w : windows) {
        if (w)
            w->deleteLater();
    }
}

} // namespace

Form::Form(PlatformServices &platform, QObject *parent)
    : QObject(parent)
    , m_platform(platform)
{
    allForms().append(this);
}

Form::~Form()
{
    allForms().removeOne(this);
    delete m_window;
    if (allForms().isEmpty()) {
        const auto windows = std::exchange(unloadedWindows(), {});
        for (const QPointer<QWidget> &w : windows)
            delete w.data();
    }
}

QWidget *Form::window()
{
    load();
    return m_window;
}

void Form::load()
{
    if (m_window || m_loading)
        return;
    m_loading = true;
    QWidget *w = createControls();
    m_loading = false;
    m_window = w;
    w->installEventFilter(this);
    Form_Load();
}

void Form::show()
{
    load();
    QWidget *w = m_window;
    if (!w->isVisible())
        w->setWindowModality(Qt::NonModal);
    w->show();
    w->raise();
    // Without a window manager (a bare X server) nothing activates a new
    // window, and it would never get the keyboard focus.
    w->activateWindow();
}

void Form::showModal()
{
    load();
    QPointer<QWidget> w = m_window;
    if (w->isVisible())
        w->hide();
    w->setWindowModality(Qt::ApplicationModal);
    w->show();
    w->raise();
    w->activateWindow();

    QEventLoop loop;
    connect(this, &Form::hiddenOrUnloaded, &loop, &QEventLoop::quit);
    ++s_modalDepth;
    if (w && w->isVisible())
        loop.exec(QEventLoop::DialogExec);
    --s_modalDepth;

    if (w && !w->isVisible())
        w->setWindowModality(Qt::NonModal);
    if (s_modalDepth == 0)
        destroyUnloadedWindows();
}

void Form::hide()
{
    load();
    m_window->hide();
}

void Form::unload()
{
    if (!m_window)
        return;
    QWidget *w = std::exchange(m_window, nullptr);
    // Cut every tie first: hiding the window moves the focus, and no handler
    // of an unloaded window may run.
    detachControls(w);
    w->hide();
    releaseControls();
    destroyLater(w);
    emit hiddenOrUnloaded();
    scheduleEndCheck();
}

void Form::detachControls(QWidget *window)
{
    window->removeEventFilter(this);
    window->disconnect(this);
    const auto children = window->findChildren<QObject *>();
    for (QObject *child : children) {
        child->removeEventFilter(this);
        child->disconnect(this);
    }
}

void Form::scheduleEndCheck()
{
    // The program ends when none of its windows is left on screen. Checked
    // once the current handler has finished, since a handler may unload one
    // window and then show another.
    QPointer<Form> self(this);
    QTimer::singleShot(0, this, [self] {
        if (!self)
            return;
        const auto forms = allForms();
        for (Form *form : forms) {
            if (form->m_window && form->m_window->isVisible())
                return;
        }
        self->m_platform.endProgram();
    });
}

int Form::modalDepth()
{
    return s_modalDepth;
}

QList<Form *> Form::loadedForms()
{
    QList<Form *> result;
    for (Form *form : allForms()) {
        if (form->isLoaded())
            result.append(form);
    }
    return result;
}

bool Form::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window) {
        switch (event->type()) {
        case QEvent::Close:
            // Closing through the title bar unloads the window.
            event->accept();
            unload();
            return true;
        case QEvent::Hide:
            if (!event->spontaneous())
                emit hiddenOrUnloaded();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}
