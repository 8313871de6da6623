#pragma once

#include "platformservices.h"

#include <QList>
#include <QQueue>
#include <QString>

#include <functional>

// A desktop for tests: replays prepared answers and records every box it was
// asked to show. Asking for an answer nobody prepared fails the running test.
class ScriptedPlatform : public PlatformServices
{
public:
    struct Box
    {
        QString text;
        int style = 0;
        QString title;
    };
    struct Prompt
    {
        QString prompt;
        QString title;
    };

    void messageBox(const QString &text, int style = Plain) override;
    QString inputBox(const QString &prompt, const QString &title) override;
    std::optional<QString> openFileDialog(const QString &filter) override;
    double secondsSinceMidnight() override;
    void randomize(double seed) override;
    float rnd() override;
    void endProgram() override;

    // Prepared answers, used in order.
    void queueInput(const QString &reply) { m_inputs.enqueue(reply); }
    void queueFile(const QString &path) { m_files.enqueue(path); }
    void queueCancel() { m_files.enqueue(std::nullopt); }
    void queueRnd(float r) { m_draws.enqueue(r); }
    // Answers every draw with r from now on, instead of a queue.
    void setRndSource(std::function<float()> source) { m_rndSource = std::move(source); }
    void setClock(double seconds) { m_clock = seconds; }

    // Runs while a message box is "open", e.g. to look at the windows then.
    std::function<void(const Box &)> onMessageBox;

    QList<Box> boxes;
    QList<Prompt> prompts;
    QStringList fileFilters;
    QList<double> seeds;
    int endProgramCalls = 0;

    // Prepared answers nobody asked for.
    bool allAnswersUsed() const
    {
        return m_inputs.isEmpty() && m_files.isEmpty() && m_draws.isEmpty();
    }
    void clear();

private:
    QQueue<QString> m_inputs;
    QQueue<std::optional<QString>> m_files;
    QQueue<float> m_draws;
    std::function<float()> m_rndSource;
    double m_clock = 36000.25;
};
