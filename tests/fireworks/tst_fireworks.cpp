// SPDX-License-Identifier: MIT
// The fireworks area as a control of the window.
#include "QuietOffscreen.h"
#include "celebration/Fireworks.h"

#include <QPainter>
#include <QTest>
#include <algorithm>

namespace
{

// Counts the paint events a widget is sent.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int Count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++Count;
        return QObject::eventFilter(watched, event);
    }
};

// An opaque control filled with one colour.
QWidget* solid(QWidget* parent, QSize size, Qt::GlobalColor colour)
{
    auto* control = new QWidget(parent);
    control->resize(size);
    QPalette colours = control->palette();
    colours.setColor(QPalette::Window, colour);
    control->setPalette(colours);
    control->setAutoFillBackground(true);
    return control;
}

} // namespace

class TestFireworks : public QObject
{
    Q_OBJECT

private slots:
    // The fireworks' frame, filled whole and drawn on, hides the controls
    // beneath it: the window shows the frame there, and repainting it paints
    // none of them. Before its first frame, and once hidden, it shows them.
    void aDrawnFireworksFrameHidesTheControlsBeneathUntilHidden()
    {
        QWidget form;
        QPalette green = form.palette();
        green.setColor(QPalette::Window, QColor::fromRgb(palette::Green.Argb()));
        form.setPalette(green);
        form.setAutoFillBackground(true);
        form.setFixedSize(200, 100);
        QWidget* below = solid(&form, {200, 100}, Qt::red);
        const QRect box(20, 10, 100, 80);
        auto* fireworks = new TFireworks(&form, box);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCoreApplication::sendPostedEvents(); // nothing left to paint from the set-up
        PaintCounter painted(below);
        const auto repaintFireworks = [&] {
            painted.Count = 0;
            fireworks->update();
            QCoreApplication::sendPostedEvents();
        };
        const auto shot = [&] {
            return form.grab().toImage().convertToFormat(QImage::Format_RGB32);
        };
        repaintFireworks();
        QCOMPARE(painted.Count, 1);
        QCOMPARE(shot().pixel(box.center()), QColor(Qt::red).rgb());

        TParticleSystem system;
        system.Sparks.emplace_back().Init(30, 30, 0, 0, 20, 1);
        const int yellow =
            int(std::find(SparkColours.begin(), SparkColours.end(), palette::Yellow) -
                SparkColours.begin());
        fireworks->DrawFrame(system, {yellow});
        QCoreApplication::sendPostedEvents();
        QImage frame(box.size(), QImage::Format_RGB32);
        frame.fill(QColor::fromRgb(palette::Green.Argb()));
        {
            QPainter p(&frame);
            p.setPen(Qt::black);
            p.setBrush(QColor(Qt::yellow));
            p.drawEllipse(QRect(30, 30, 19, 19));
        }
        QCOMPARE(shot().copy(box), frame);
        QCOMPARE(shot().pixel(box.right() + 1, box.top()), QColor(Qt::red).rgb());
        repaintFireworks();
        QCOMPARE(painted.Count, 0);

        painted.Count = 0;
        fireworks->hide();
        QCoreApplication::sendPostedEvents();
        QCOMPARE(painted.Count, 1);
        QCOMPARE(shot().pixel(box.center()), QColor(Qt::red).rgb());
    }
};

QTEST_MAIN(TestFireworks)
#include "tst_fireworks.moc"
