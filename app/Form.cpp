// SPDX-License-Identifier: MIT
#include "app/Form.h"

#include "platform/Backdrop.h"
#include "platform/FixedSize.h"
#include "platform/WindowFrame.h"

#include <QEvent>
#include <QLayout>
#include <QScreen>

TForm::TForm(QWidget* parent)
    : QMainWindow(parent), m_client(new TBackdrop(this)), m_frame(new TWindowFrame(this))
{
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setCentralWidget(m_client);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    new TFixedSize(this);
}

void TForm::SetColor(const QColor& colour)
{
    QPalette pal = m_client->palette();
    pal.setColor(QPalette::Window, colour);
    m_client->setPalette(pal);
}

void TForm::SetClientSize(int width, int height)
{
    m_client->setFixedSize(width, height);
}

int TForm::InnerHeight() const
{
    if (isVisible())
        return geometry().height();
    return m_client->height() + (menuWidget() ? menuWidget()->sizeHint().height() : 0);
}

void TForm::RepaintNow()
{
    // A window not shown yet has nothing on the screen to repaint.
    if (!isVisible())
        return;
    // The client area only; the menu bar is the frame's and the game never
    // draws over it.
    m_client->repaint();
}

bool TForm::event(QEvent* event)
{
    // A box or dialog of the window's own has closed. A window manager hands
    // the keyboard back to the window the box belonged to; with none, X
    // hands it to the root window, which passes a key to whatever lies under
    // the pointer, often nothing of the game's; so the window takes it back
    // itself.
    if (event->type() == QEvent::WindowUnblocked && isVisible())
        activateWindow();
    return QMainWindow::event(event);
}

void TForm::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (m_shownOnce)
        return;
    m_shownOnce = true;
    // Centred on the desktop the first time it is shown.
    if (QScreen* screen = this->screen()) {
        m_frame->Expect();
        QRect outer = geometry().marginsAdded(m_frame->Margins());
        outer.moveCenter(screen->availableGeometry().center());
        m_frame->MoveTo(outer.topLeft());
    }
}
