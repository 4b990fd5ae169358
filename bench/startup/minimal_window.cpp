// SPDX-License-Identifier: MIT
// The smallest program of the game's shape: a fixed green client area of
// 602 by 459 under a two-menu bar. A yardstick for start-up cost.
#include <QApplication>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Minimal window"));
    window.menuBar()->addMenu(QStringLiteral("Игра"))->addAction(QStringLiteral("Новая игра"));
    window.menuBar()->addMenu(QStringLiteral("Справка"))->addAction(QStringLiteral("О пасьянсе"));
    auto* client = new QWidget;
    client->setFixedSize(602, 459);
    QPalette pal = client->palette();
    pal.setColor(QPalette::Window, QColor(0, 128, 0));
    client->setPalette(pal);
    client->setAutoFillBackground(true);
    window.setCentralWidget(client);
    window.layout()->setSizeConstraint(QLayout::SetFixedSize);
    window.show();
    return app.exec();
}
