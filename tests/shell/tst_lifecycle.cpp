/*
 * Tests the load and unload life cycle of Form windows against a ScriptedPlatform. Controls are
 * built on demand by createControls or by a designer class, destroyed on unload and built afresh
 * on the next touch, while ordinary member fields keep their values. SampleForm counts Form_Load
 * runs, and its accessors call load() first, so merely reading a control reloads an unloaded
 * window. DesignedSample does the same through DesignedForm, and Ui::Designed counts its live
 * instances so the tests can check that the design object is created and freed with the window.
 * init gives each test fresh forms; cleanup destroys them and expects the modal depth back at
 * zero.
 */
#include "scriptedplatform.h"
#include "testhelpers.h"

#include "form.h"

#include <QTimer>

#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// A window with one text box and a button whose handler can be set per test.
class SampleForm : public Form
{
public:
    using Form::Form;

    // Counts Form_Load runs, which tells the tests whether a show or load really rebuilt the
    // window.
    int loads = 0;
    // A plain member rather than a control, so unload must leave its value alone.
    QString keptField;
    // Set per test; while it is empty, a click does nothing.
    std::function<void()> onClick;

    QLineEdit *text()
    {
        // Loading first means that touching a control of an unloaded window rebuilds it instead of
        // returning the pointer cleared by releaseControls.
        load();
        return m_text;
    }
    QPushButton *button()
    {
        load();
        return m_button;
    }

protected:
    QWidget *createControls() override
    {
        auto *w = new QWidget;
        w->setWindowTitle(QStringLiteral("Sample"));
        m_text = new QLineEdit(w);
        m_button = new QPushButton(QStringLiteral("Go"), w);
        auto *layout = new QVBoxLayout(w);
        layout->addWidget(m_text);
        layout->addWidget(m_button);
        // The lambda reads onClick at click time, so a handler assigned after the window loaded
        // still runs.
        connect(m_button, &QPushButton::clicked, this, [this] {
            if (onClick)
                onClick();
        });
        return w;
    }
    void releaseControls() override
    {
        // Clears the cached pointers as the controls go away, so the accessors reload instead of
        // handing out widgets that are being destroyed.
        m_text = nullptr;
        m_button = nullptr;
    }
    void Form_Load() override { ++loads; }

private:
    QLineEdit *m_text = nullptr;
    QPushButton *m_button = nullptr;
};

// A design class as uic makes them, counting how many are alive.
namespace Ui {
class Designed
{
public:
    // One counter for all instances: 1 while a DesignedSample is loaded, 0 after unload.
    static inline int alive = 0;
    Designed() { ++alive; }
    ~Designed() { --alive; }
    QPushButton *cmdGo = nullptr;
    void setupUi(QWidget *w) { cmdGo = new QPushButton(QStringLiteral("Go"), w); }
};
} // namespace Ui

// A window whose controls come from that design.
class DesignedSample : public DesignedForm<Ui::Designed, QWidget>
{
public:
    using DesignedForm::DesignedForm;

    int loads = 0;
    int clicks = 0;
    QPushButton *cmdGo() { return ui()->cmdGo; }

protected:
    void connectControls() override
    {
        // Runs on each load against the new design; two loads with one click each give clicks ==
        // 2, which shows the handler is connected once per load.
        connect(ui()->cmdGo, &QPushButton::clicked, this, [this] { ++clicks; });
    }
    void Form_Load() override { ++loads; }
};

class tst_Lifecycle : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void unloadDestroysControlsButKeepsFields();
    void touchingAControlLoadsAgain();
    void designedControlsComeAndGoWithTheWindow();
    void hideKeepsEverything();
    void modalShowReturnsOnHideOrUnload_data();
    void modalShowReturnsOnHideOrUnload();
    void unloadFromOwnHandlerDuringModalShow();
    void programEndsWhenNoWindowIsLeftOnScreen();

private:
    ScriptedPlatform platform;
    std::unique_ptr<SampleForm> form;
    std::unique_ptr<SampleForm> other;
};

void tst_Lifecycle::init()
{
    // Drops scripted state from the previous test, such as the recorded end-of-program calls.
    platform.clear();
    form = std::make_unique<SampleForm>(platform);
    other = std::make_unique<SampleForm>(platform);
}

void tst_Lifecycle::cleanup()
{
    form.reset();
    other.reset();
    // Lets pending work finish before checking that no modal show was left waiting.
    settle();
    QCOMPARE(Form::modalDepth(), 0);
}

void tst_Lifecycle::unloadDestroysControlsButKeepsFields()
{
    form->show();
    QCOMPARE(form->loads, 1);
    form->text()->setText(QStringLiteral("typed"));
    form->keptField = QStringLiteral("kept");
    // QPointer becomes null when the widget is deleted, which is how destruction is observed.
    QPointer<QWidget> oldWindow = form->window();

    form->unload();
    QVERIFY(!form->isLoaded());
    settle();
    // Checked only after settle(), so the old window does not have to die at the moment unload
    // returns.
    QVERIFY(oldWindow.isNull());

    form->show();
    QCOMPARE(form->loads, 2);
    QVERIFY(form->text()->text().isEmpty());
    QCOMPARE(form->keptField, QStringLiteral("kept"));
}

void tst_Lifecycle::touchingAControlLoadsAgain()
{
    form->load();
    // load() alone builds the window without showing it.
    QVERIFY(!form->window()->isVisible());
    form->unload();
    // text() reloads the window, so Form_Load has now run twice.
    QVERIFY(form->text());
    QVERIFY(form->isLoaded());
    QCOMPARE(form->loads, 2);
    // Loading an already loaded window runs nothing again.
    form->load();
    form->show();
    QCOMPARE(form->loads, 2);
}

void tst_Lifecycle::designedControlsComeAndGoWithTheWindow()
{
    DesignedSample sample(platform);
    QVERIFY(!sample.isLoaded());
    // Touching a control loads the window: design, handlers and Form_Load.
    QPushButton *first = sample.cmdGo();
    QVERIFY(first);
    QVERIFY(sample.isLoaded());
    QCOMPARE(sample.loads, 1);
    QCOMPARE(Ui::Designed::alive, 1);
    QTest::mouseClick(first, Qt::LeftButton);
    QCOMPARE(sample.clicks, 1);

    // Guarded pointer: the next check must not compare against a dangling raw pointer.
    QPointer<QPushButton> old = first;
    sample.unload();
    QCOMPARE(Ui::Designed::alive, 0);
    QVERIFY(!sample.isLoaded());

    // The next touch builds everything afresh and connects it once.
    QPushButton *second = sample.cmdGo();
    QVERIFY(sample.isLoaded());
    QCOMPARE(sample.loads, 2);
    QCOMPARE(Ui::Designed::alive, 1);
    QVERIFY(second != old.data());
    QTest::mouseClick(second, Qt::LeftButton);
    QCOMPARE(sample.clicks, 2);
    settle();
    // The first button is destroyed once pending work has run.
    QVERIFY(old.isNull());
}

void tst_Lifecycle::hideKeepsEverything()
{
    form->show();
    form->text()->setText(QStringLiteral("typed"));
    form->hide();
    QVERIFY(form->isLoaded());
    QVERIFY(!form->window()->isVisible());
    form->show();
    QCOMPARE(form->text()->text(), QStringLiteral("typed"));
    QCOMPARE(form->loads, 1);
}

void tst_Lifecycle::modalShowReturnsOnHideOrUnload_data()
{
    QTest::addColumn<bool>("unload");
    QTest::addRow("hidden") << false;
    QTest::addRow("unloaded") << true;
}

void tst_Lifecycle::modalShowReturnsOnHideOrUnload()
{
    QFETCH(bool, unload);
    other->show();
    bool wasModal = false;
    form->onClick = [&] {
        // Read inside the handler, while showModal is still waiting, because afterwards the window
        // may already be unloaded.
        wasModal = form->window()->windowModality() == Qt::ApplicationModal;
        if (unload)
            form->unload();
        else
            form->hide();
    };
    // Queued with a zero delay, so the click runs inside showModal's wait, which only ends on hide
    // or unload.
    QTimer::singleShot(0, this, [&] { QTest::mouseClick(form->button(), Qt::LeftButton); });
    QTimer guard; // never hang the suite
    guard.setSingleShot(true);
    // After 5 seconds the window is unloaded, so a showModal that never returns on its own makes
    // the test fail instead of hanging.
    connect(&guard, &QTimer::timeout, this, [&] { form->unload(); });
    guard.start(5000);
    form->showModal();
    QVERIFY(wasModal);
    // The hidden row keeps the window loaded; the unloaded row does not.
    QCOMPARE(form->isLoaded(), !unload);
    QCOMPARE(Form::modalDepth(), 0);
    if (!unload) {
        // Shown modeless again afterwards, it no longer blocks other windows.
        form->show();
        QCOMPARE(form->window()->windowModality(), Qt::NonModal);
    }
}

void tst_Lifecycle::unloadFromOwnHandlerDuringModalShow()
{
    // The handler unloads its own window and the window below, and loads that
    // one again, while the modal show still waits: nothing may be destroyed
    // under a running handler.
    other->show();
    QPointer<QWidget> below = other->window();
    QPointer<QWidget> modalWindow;
    form->onClick = [&] {
        form->unload();
        other->unload();
        other->show();
        // The window that was unloaded and shown again must not be destroyed while the modal show
        // still waits.
        QVERIFY(below); // still alive while the modal show waits
    };
    QTimer::singleShot(0, this, [&] {
        // Taken from inside the wait, after showModal has loaded the window.
        modalWindow = form->window();
        QTest::mouseClick(form->button(), Qt::LeftButton);
    });
    form->showModal();
    settle();
    QVERIFY(modalWindow.isNull());
    QVERIFY(below.isNull());
    QVERIFY(other->isLoaded());
    QVERIFY(other->window()->isVisible());
    QCOMPARE(platform.endProgramCalls, 0);
}

void tst_Lifecycle::programEndsWhenNoWindowIsLeftOnScreen()
{
    form->show();
    // Only form is on screen, so closing it should end the program.
    other->load(); // loaded but hidden does not keep the program alive
    form->window()->close();
    QVERIFY(!form->isLoaded());
    // Polls, because ending the program may happen after close() returns.
    QTRY_COMPARE(platform.endProgramCalls, 1);
}

QTEST_MAIN(tst_Lifecycle)
#include "tst_lifecycle.moc"
