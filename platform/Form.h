// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Canvas.h"
#include "platform/Types.h"

#include <QMainWindow>
#include <memory>

class TDrawingLayer;
class TWindowFrame;

// A top-level window with a fixed client area below its menu bar. Every
// position the game gives is in client pixels, and its controls are children
// of Client(). Drawing on the window's Canvas (or a paint box's) goes on a
// layer above all controls and stays until the next full repaint, as drawing
// straight on the screen would.
class TForm : public QMainWindow
{
public:
    explicit TForm(QWidget* parent = nullptr);
    ~TForm() override;

    QWidget* Client() const { return m_client; }
    void SetCaption(const QString& caption) { setWindowTitle(caption); }
    void SetColor(TColor colour);
    // Fixes the client area; the window cannot be resized or maximised.
    void SetClientSize(int width, int height);
    // The window's outer rectangle, frame included. Before the window is
    // first mapped the frame is the one the window manager said it will add.
    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    // The height inside the frame: the menu bar and the client area.
    int InnerHeight() const;
    // Centre on the desktop the first time the window is shown.
    bool CentreOnDesktop = true;

    void SetCursor(TCursor cursor);
    TCursor Cursor() const { return m_cursor; }

    // Invalidates the whole window and paints it before returning; also wipes
    // whatever was drawn on the canvas layer.
    void RepaintNow();
    TCanvas& Canvas();
    // Wipes what the canvases drew in area, in client coordinates, and
    // paints what lies beneath.
    void EraseDrawing(const QRect& area);
    // The widget holding what the canvases drew, above every control.
    QWidget* Layer() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    friend class TPaintBox;
    QWidget* m_client;
    TDrawingLayer* m_layer;
    std::unique_ptr<TCanvas> m_canvas;
    TCursor m_cursor = crDefault;
    bool m_shownOnce = false;
    TWindowFrame* m_frame;
};

// A windowless drawing area; its canvas draws on the window's drawing layer,
// clipped to the box.
class TPaintBox : public QWidget
{
public:
    TPaintBox(TForm* form, const QRect& bounds);
    TCanvas& Canvas();
    // Wipes what the canvases drew in area, in client coordinates, and
    // paints what lies beneath.
    void EraseDrawing(const QRect& area);
    int Width() const { return width(); }
    int Height() const { return height(); }
    void SetVisible(bool visible);

private:
    TForm* m_form;
    std::unique_ptr<TCanvas> m_canvas;
};
