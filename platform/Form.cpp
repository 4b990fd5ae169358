// SPDX-License-Identifier: MIT
#include "platform/Form.h"

#include "platform/Application.h"
#include "platform/DrawingLayer.h"

#include <QApplication>
#include <QChildEvent>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLayout>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>

TForm::TForm(QWidget* parent)
    : QMainWindow(parent), m_client(new QWidget(this)), m_layer(new TDrawingLayer(m_client))
{
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setCentralWidget(m_client);
    m_client->setAutoFillBackground(true);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

TForm::~TForm()
{
    if (Application)
        Application->FormDestroyed(this);
}

QWidget* TForm::Layer() const
{
    return m_layer;
}

void TForm::SetColor(TColor colour)
{
    QPalette pal = m_client->palette();
    pal.setColor(QPalette::Window, ToQColor(colour));
    m_client->setPalette(pal);
}

void TForm::SetClientSize(int width, int height)
{
    m_client->setFixedSize(width, height);
    m_layer->Reset(QSize(width, height));
}

int TForm::Left() const
{
    return frameGeometry().x();
}

int TForm::Top() const
{
    return frameGeometry().y();
}

int TForm::Width() const
{
    if (isVisible())
        return frameGeometry().width();
    return m_client->width();
}

int TForm::Height() const
{
    if (isVisible())
        return frameGeometry().height();
    const int menu = menuWidget() ? menuWidget()->sizeHint().height() : 0;
    return m_client->height() + menu;
}

void TForm::SetLeft(int left)
{
    move(left, Top());
}

void TForm::SetTop(int top)
{
    move(Left(), top);
}

void TForm::SetMenu(TMainMenu* menu)
{
    m_menu = menu;
    menu->BuildInto(menuBar());
}

void TForm::SetCursor(TCursor cursor)
{
    m_cursor = cursor;
    Qt::CursorShape shape = Qt::ArrowCursor;
    if (cursor == crDrag)
        shape = Qt::DragMoveCursor;
    else if (cursor == crHandPoint)
        shape = Qt::PointingHandCursor;
    m_client->setCursor(shape);
}

void TForm::RepaintNow()
{
    // A window not shown yet has nothing on the screen to repaint.
    if (!isVisible())
        return;
    m_layer->Erase(m_client->rect());
    repaint();
}

TCanvas& TForm::Canvas()
{
    if (!m_canvas)
        m_canvas = std::make_unique<TCanvas>(&m_layer->Pixels, QPoint(0, 0), m_client->rect(),
                                             [this](QRect r) { m_layer->update(r); });
    return *m_canvas;
}

void TForm::ShowModal()
{
    setWindowModality(Qt::ApplicationModal);
    show();
    QEventLoop loop;
    m_modalLoop = &loop;
    loop.exec();
    m_modalLoop = nullptr;
}

bool TForm::event(QEvent* event)
{
    if (event->type() == QEvent::KeyPress && keyPress(static_cast<QKeyEvent*>(event)))
        return true;
    return QMainWindow::event(event);
}

bool TForm::keyPress(QKeyEvent* event)
{
    const Qt::KeyboardModifiers mods =
        event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    const auto key = static_cast<Qt::Key>(event->key());
    // A press equal to a shortcut belongs to the menu, usable item or not.
    if (m_menu) {
        if (TMenuItem* item = m_menu->FindShortCut(QKeyCombination(mods, key))) {
            item->Click();
            return true;
        }
    }
    if (OnKeyDown) {
        std::uint16_t code = VirtualKeyOf(key);
        if (code != 0)
            OnKeyDown(code, ShiftStateOf(mods, QGuiApplication::mouseButtons()));
        return true;
    }
    return false;
}

void TForm::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (m_shownOnce)
        return;
    m_shownOnce = true;
    if (CentreOnDesktop) {
        if (QScreen* screen = this->screen()) {
            QRect frame = frameGeometry();
            frame.moveCenter(screen->availableGeometry().center());
            move(frame.topLeft());
        }
    }
}

void TForm::closeEvent(QCloseEvent* event)
{
    if (OnClose)
        OnClose();
    event->accept();
    if (m_modalLoop)
        m_modalLoop->quit();
}

TPaintBox::TPaintBox(TForm* form, const QRect& bounds) : QWidget(form->Client()), m_form(form)
{
    setGeometry(bounds);
}

TCanvas& TPaintBox::Canvas()
{
    if (!m_canvas) {
        TDrawingLayer* layer = m_form->m_layer;
        m_canvas = std::make_unique<TCanvas>(&layer->Pixels, pos(), QRect(QPoint(0, 0), size()),
                                             [layer](QRect r) { layer->update(r); });
    }
    return *m_canvas;
}

void TPaintBox::SetVisible(bool visible)
{
    if (!visible && isVisible())
        EraseDrawingOver(this);
    setVisible(visible);
}

std::uint16_t VirtualKeyOf(int qtKey)
{
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return static_cast<std::uint16_t>(vk::F1 + (qtKey - Qt::Key_F1));
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
        return static_cast<std::uint16_t>(qtKey);
    switch (qtKey) {
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Tab:
        return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Space:
        return 32;
    case Qt::Key_PageUp:
        return 33;
    case Qt::Key_PageDown:
        return 34;
    case Qt::Key_End:
        return 35;
    case Qt::Key_Home:
        return 36;
    case Qt::Key_Left:
        return 37;
    case Qt::Key_Up:
        return 38;
    case Qt::Key_Right:
        return 39;
    case Qt::Key_Down:
        return 40;
    case Qt::Key_Insert:
        return 45;
    case Qt::Key_Delete:
        return vk::Delete;
    default:
        return 0;
    }
}
