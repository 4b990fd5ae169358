// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>
#include <QString>
#include <cstdint>

class QLabel;
class QRect;
class QWidget;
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
    // dialog; the dialog advances it at every frame.
    // owner: the window it is shown over.
    TAboutForm(std::int32_t& titleColour, QWidget* owner = nullptr);

    QWidget* Panel1;     // the sunken panel that holds everything below
    QLabel* Image1;      // the emblem
    QLabel* QuarnLabel;  // the heading above the title
    TTitle* PaintBox1;   // the colour-cycling title
    QLabel* LabelVer;    // the program's version
    QLabel* AuthorLabel; // the credit; its hint shows once the pointer was over the bare panel
    QTimer* Timer1;      // the title's frames
    TWindowFrame* Frame; // its frame, by which the command that opens it places it

    // The title's two lines.
    QString TitleWord1 = QStringLiteral("БРЕЗАЛЬНЫЙ");
    QString TitleWord2 = QStringLiteral(" ТОРВИЛЬ  ");

    void FormClose();
    void Timer1Timer();
    void AuthorLabelMouseMove();
    void Panel1MouseMove();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::int32_t& m_titleColour;
    // The emblem drawn for a screen of the ratio.
    void showEmblem(qreal ratio);
};

inline const QString AboutCaption = QStringLiteral("О пасьянсе");

// Opens a new About dialog, owned by owner, over the middle of the rectangle
// over (a window's outer one, frame included), by outer sizes, and returns
// when the player has closed it.
void ShowAboutDialog(QWidget* owner, const QRect& over, std::int32_t& titleColour);
