// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>
#include <QString>
#include <cstdint>

class QLabel;
class QRect;
class QTimer;
class TTitle;
class TWindowFrame;

// The About dialog: the emblem, the heading, the colour-cycling title, the
// program's version and the credit line.
class TAboutForm : public QDialog
{
    Q_OBJECT

public:
    // titleColour: the title's base colour, which runs on from dialog to
    // dialog; the dialog advances it at every frame. The command that opens
    // the dialog hands it over to the application once built.
    explicit TAboutForm(std::int32_t& titleColour);
    ~TAboutForm() override;

    QWidget* Panel1;
    QLabel* Image1;
    QLabel* QuarnLabel;
    TTitle* PaintBox1;
    QLabel* LabelVer;
    // Its hint shows as a tool tip only once the pointer has been over the
    // bare panel.
    QLabel* AuthorLabel;
    QTimer* Timer1;
    // Its frame, by which the command that opens it places it.
    TWindowFrame* Frame;

    // The title's two lines.
    QString TitleWord1 = QStringLiteral("БРЕЗАЛЬНЫЙ");
    QString TitleWord2 = QStringLiteral(" ТОРВИЛЬ  ");

    void FormClose();
    void Timer1Timer();
    void AuthorLabelMouseMove();
    void Panel1MouseMove();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::int32_t& m_titleColour;
    // The emblem drawn for a screen of the ratio.
    void showEmblem(qreal ratio);
};

// The newest dialog, or nullptr before the first or after the application
// has destroyed it.
extern TAboutForm* AboutForm;

inline const QString AboutCaption = QStringLiteral("О пасьянсе");

// Opens a new About dialog over the middle of the rectangle over (a window's
// outer one, frame included), by outer sizes, and returns when the player
// has closed it. The application keeps the dialog.
void ShowAboutDialog(const QRect& over, std::int32_t& titleColour);
