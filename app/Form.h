// SPDX-License-Identifier: MIT
#pragma once

#include "platform/Types.h"

#include <QMainWindow>
#include <memory>

class TWindowFrame;

// A top-level window with a fixed client area below its menu bar. Every
// position the game gives is in client pixels, and its controls are children
// of Client().
class TForm : public QMainWindow
{
    Q_OBJECT

public:
    explicit TForm(QWidget* parent = nullptr);

    QWidget* Client() const { return m_client; }
    void SetCaption(const QString& caption) { setWindowTitle(caption); }
    void SetColor(const QColor& colour);
    // Fixes the client area; the window cannot be resized or maximised.
    void SetClientSize(int width, int height);
    // The height inside the frame: the menu bar and the client area.
    int InnerHeight() const;

    // Paints the client area before returning.
    void RepaintNow();

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QWidget* m_client;
    bool m_shownOnce = false;
    TWindowFrame* m_frame;
};
