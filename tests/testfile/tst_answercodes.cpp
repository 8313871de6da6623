#include "answercodes.h"
#include "draw.h"

#include <QStandardPaths>
#include <QTest>

#include <cmath>
#include <limits>

using namespace testfile;

class tst_AnswerCodes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void codeTable_data();
    void codeTable();
    void drawBoundaries_data();
    void drawBoundaries();
    void decode_data();
    void decode();
};

void tst_AnswerCodes::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

// Every code of the table, each reached through a uniform value, so a
// swapped column or a changed formula both show up here.
void tst_AnswerCodes::codeTable_data()
{
    QTest::addColumn<int>("response");
    QTest::addColumn<float>("r");
    QTest::addColumn<int>("code");

    const float below = 0.0f;
    const float highest = std::nextafter(1.0f, 0.0f);
    QTest::addRow("1/1") << 1 << below << 412;
    QTest::addRow("1/2") << 1 << 0.2f << 169;
    QTest::addRow("1/3") << 1 << 0.5f << 981;
    QTest::addRow("1/4") << 1 << 0.6f << 512;
    QTest::addRow("1/5") << 1 << highest << 961;
    QTest::addRow("2/1") << 2 << 0.1999999f << 921;
    QTest::addRow("2/2") << 2 << 0.3f << 312;
    QTest::addRow("2/3") << 2 << 0.4f << 121;
    QTest::addRow("2/4") << 2 << 0.7f << 425;
    QTest::addRow("2/5") << 2 << 0.8f << 161;
    QTest::addRow("3/1") << 3 << 0.1f << 399;
    QTest::addRow("3/2") << 3 << 0.25f << 232;
    QTest::addRow("3/3") << 3 << 0.45f << 381;
    QTest::addRow("3/4") << 3 << 0.65f << 532;
    QTest::addRow("3/5") << 3 << 0.9f << 963;
    QTest::addRow("4/1") << 4 << 0.05f << 400;
    QTest::addRow("4/2") << 4 << 0.35f << 204;
    QTest::addRow("4/3") << 4 << 0.55f << 349;
    QTest::addRow("4/4") << 4 << 0.75f << 549;
    QTest::addRow("4/5") << 4 << 0.95f << 694;
}

void tst_AnswerCodes::codeTable()
{
    QFETCH(int, response);
    QFETCH(float, r);
    QFETCH(int, code);

    QCOMPARE(answerCode(response, drawOneTo(CodesPerResponse, r)), code);
}

// The draw is worked in single precision: just below 0.2 the product
// rounds up to the next column, where double precision would not.
void tst_AnswerCodes::drawBoundaries_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<float>("r");
    QTest::addColumn<int>("draw");

    const auto below = [](float x) { return std::nextafter(x, 0.0f); };
    QTest::addRow("0") << 5 << 0.0f << 1;
    QTest::addRow("0.1999999") << 5 << 0.1999999f << 1;
    QTest::addRow("two below 0.2") << 5 << below(below(0.2f)) << 1;
    QTest::addRow("one below 0.2 rounds up") << 5 << below(0.2f) << 2;
    QTest::addRow("0.2") << 5 << 0.2f << 2;
    QTest::addRow("two below 0.4") << 5 << below(below(0.4f)) << 2;
    QTest::addRow("one below 0.4 rounds up") << 5 << below(0.4f) << 3;
    QTest::addRow("one below 0.6") << 5 << below(0.6f) << 3;
    QTest::addRow("0.6") << 5 << 0.6f << 4;
    QTest::addRow("two below 0.8") << 5 << below(below(0.8f)) << 4;
    QTest::addRow("one below 0.8 rounds up") << 5 << below(0.8f) << 5;
    QTest::addRow("largest below 1") << 5 << below(1.0f) << 5;
    QTest::addRow("negative held to 1") << 5 << -0.5f << 1;
    QTest::addRow("1 held to 5") << 5 << 1.0f << 5;
    QTest::addRow("NaN held to 1") << 5 << std::numeric_limits<float>::quiet_NaN() << 1;
    // The test window's order: three ways.
    QTest::addRow("order: 0") << 3 << 0.0f << 1;
    QTest::addRow("order: 0.3") << 3 << 0.3f << 1;
    QTest::addRow("order: 0.34") << 3 << 0.34f << 2;
    QTest::addRow("order: 0.5") << 3 << 0.5f << 2;
    QTest::addRow("order: 0.67") << 3 << 0.67f << 3;
    QTest::addRow("order: largest below 1") << 3 << below(1.0f) << 3;
    QTest::addRow("order: 1 held to 3") << 3 << 1.0f << 3;
    QTest::addRow("order: NaN held to 1") << 3 << std::numeric_limits<float>::quiet_NaN() << 1;
}

void tst_AnswerCodes::drawBoundaries()
{
    QFETCH(int, n);
    QFETCH(float, r);
    QFETCH(int, draw);

    QCOMPARE(drawOneTo(n, r), draw);
}

void tst_AnswerCodes::decode_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<int>("decoded");

    const int rows[4][5] = {
        { 412, 169, 981, 512, 961 },
        { 921, 312, 121, 425, 161 },
        { 399, 232, 381, 532, 963 },
        { 400, 204, 349, 549, 694 },
    };
    for (int response = 1; response <= 4; ++response) {
        QTest::addRow("plain %d", response) << response << response;
        for (int code : rows[response - 1])
            QTest::addRow("code %d", code) << code << response;
    }
    // Values in no row stay as they are: such a question has no right answer.
    for (int other : { 0, 5, 7, -1, 122, 413, 32767, -32768, -412 })
        QTest::addRow("other %d", other) << other << other;
}

void tst_AnswerCodes::decode()
{
    QFETCH(int, field);
    QFETCH(int, decoded);

    QCOMPARE(int(decodeAnswer(qint16(field))), decoded);
}

QTEST_GUILESS_MAIN(tst_AnswerCodes)
#include "tst_answercodes.moc"
