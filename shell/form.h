#pragma once

#include <QObject>
#include <QPointer>

#include <memory>

class PlatformServices;
class QWidget;

// One window of the program, made once and kept until the program ends.
//
// The Form object holds the window's own fields and outlives its controls:
// load() builds the controls from the design and runs Form_Load(), unload()
// destroys them again, and the next use of the window loads it afresh. So a
// window starts every load exactly as designed, while what the program keeps
// in the Form's members survives.
class Form : public QObject
{
    Q_OBJECT

public:
    explicit Form(PlatformServices &platform, QObject *parent = nullptr);
    ~Form() override;

    bool isLoaded() const { return m_window != nullptr; }
    // The window's top-level widget; using it loads the window when needed.
    QWidget *window();

    void load();
    void show();
    // Shows the window modally and returns once it is hidden or unloaded.
    void showModal();
    void hide();
    void unload();

    PlatformServices &platform() const { return m_platform; }

    // How many showModal() calls are waiting right now.
    static int modalDepth();
    static QList<Form *> loadedForms();

signals:
    void hiddenOrUnloaded();

protected:
    // Builds the window's top-level widget and its controls from the design
    // and connects the event handlers.
    virtual QWidget *createControls() = 0;
    // Forgets the pointers to the controls, which are about to go.
    virtual void releaseControls() = 0;
    virtual void Form_Load() {}

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void detachControls(QWidget *window);
    void scheduleEndCheck();

    PlatformServices &m_platform;
    QWidget *m_window = nullptr;
    bool m_loading = false;
};

// A Form whose controls come from a Qt Designer class `UiClass` set up on a
// `WidgetClass` top-level widget.
//
// A window's header only forward-declares its design class, so the members
// that need it complete are defined below but instantiated in the window's
// own .cpp, after its ui_*.h: the header says
//     extern template class DesignedForm<Ui::frmTest, QWidget>;
// and the .cpp
//     template class DesignedForm<Ui::frmTest, QWidget>;
// Nothing else (the moc output among it) then needs the design class.
template <typename UiClass, typename WidgetClass>
class DesignedForm : public Form
{
public:
    using Form::Form;
    ~DesignedForm() override;

protected:
    // The controls. Touching a control of an unloaded window loads it again.
    UiClass *ui()
    {
        if (!m_ui)
            load();
        return m_ui.get();
    }
    WidgetClass *widget() { return static_cast<WidgetClass *>(window()); }

    // Connects the controls' signals to the handlers; runs at every load.
    virtual void connectControls() = 0;

    QWidget *createControls() override;
    void releaseControls() override;

private:
    std::unique_ptr<UiClass> m_ui;
};

template <typename UiClass, typename WidgetClass>
DesignedForm<UiClass, WidgetClass>::~DesignedForm() = default;

template <typename UiClass, typename WidgetClass>
QWidget *DesignedForm<UiClass, WidgetClass>::createControls()
{
    auto *w = new WidgetClass;
    m_ui = std::make_unique<UiClass>();
    m_ui->setupUi(w);
    connectControls();
    return w;
}

template <typename UiClass, typename WidgetClass>
void DesignedForm<UiClass, WidgetClass>::releaseControls()
{
    m_ui.reset();
}
