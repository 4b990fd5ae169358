// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Types.h"

#include <QMainWindow>
#include <QMargins>
#include <functional>
#include <memory>

// A top-level window with a fixed client area below its menu bar. Every
// position the game gives is in client pixels, and its controls are children
// of Client().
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
    // first mapped the frame is the one the window manager says it will add.
    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    // The height inside the frame: the menu bar and the client area.
    int InnerHeight() const;
    void SetLeft(int left);
    void SetTop(int top);
    // Centre on the desktop the first time the window is shown.
    bool CentreOnDesktop = true;

    // Paints the client area before returning.
    void RepaintNow();

    // Runs a local loop until the window is closed; the window stays above
    // the main window while it runs.
    void ShowModal();

    std::function<void()> OnClose;

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* m_client;
    bool m_shownOnce = false;
    class QEventLoop* m_modalLoop = nullptr;
    mutable bool m_frameAsked = false;
    mutable QMargins m_plannedFrame;
    bool m_frameSettled = false;
    // The frame around the client area: as placed, or as it will be placed.
    QMargins outerMargins() const;
    // Puts the frame's top-left corner at p.
    void moveFrameTo(QPoint p);
    // Once mapped, makes up for a frame other than the one planned for.
    void settleFrame();
};
