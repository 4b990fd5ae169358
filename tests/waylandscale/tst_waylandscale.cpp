// SPDX-License-Identifier: MIT
// The game on a weston output of a whole scale (PASYANS_WESTON_SCALE): the
// window takes the output's scale as its ratio, and the compositor's own
// screenshot holds the cards as the drawing code draws them at that ratio,
// pixel for pixel: nothing was stretched on the way.
#include "GameFixture.h"
#include "WestonShots.h"
#include "board/CardStrip.h"
#include "core/CardModel.h"
#include "resources/cards/cards.h"

#include <QTest>

class TestWaylandScale : public QObject
{
    Q_OBJECT

private slots:
    void cardsAreSharpOnTheOutput()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
        const qreal scale = qEnvironmentVariable("PASYANS_WESTON_SCALE").toDouble();
        QVERIFY(scale >= 2);
        GameFixture game;
        QVERIFY(QTest::qWaitFor([&] { return game.form->devicePixelRatio() == scale; },
                                xdisplay::WaitTime));
        QVERIFY(QTest::qWaitFor([&] { return GameBoard()->ImageList1().ScreenRatio() == scale; },
                                xdisplay::WaitTime));
        // The right-hand column of the hand shows whole cards, the grid
        // empty places.
        for (const int code : {int(InitialDeal[3]), int(InitialDeal[15]), int(EmptySlot)}) {
            QImage card = art::DrawCard(code, scale);
            card.setDevicePixelRatio(1);
            QVERIFY2(WaitToSee(card), qPrintable(QString::number(code)));
        }
    }
};

QTEST_MAIN(TestWaylandScale)
#include "tst_waylandscale.moc"
