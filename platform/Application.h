// SPDX-License-Identifier: MIT
#pragma once

#include <QIcon>
#include <QString>
#include <exception>
#include <memory>
#include <vector>

class QApplication;
class QWidget;

// The application object: its title, its message loop and the ways out of it.
class TApplication
{
public:
    TApplication(int& argc, char** argv);
    ~TApplication();

    void SetTitle(const QString& title);
    QString Title() const { return m_title; }
    // The program's icon, on the main window and on every window it owns (its
    // message boxes and dialogs). Given to the main window itself rather than
    // made the toolkit's default for all windows, which the toolkit converts
    // for the window system twice as the window is created.
    void SetIcon(const QIcon& icon);

    // The first window registered becomes the main window; the loop ends when
    // it closes.
    void SetMainForm(QWidget* form);
    QWidget* MainForm() const { return m_mainForm; }
    // A window being destroyed is no longer the main window.
    void FormDestroyed(QWidget* form);

    // Shows the main window and dispatches events until the main window
    // closes or Terminate is called; returns at once if Terminate came first.
    void Run();
    void Terminate();
    bool Terminated() const { return m_terminated; }

    // Dispatches every pending event, from inside a handler too.
    void ProcessMessages();
    // Returns once the window system has put on the screen what has been
    // painted so far, so that a pause which follows shows the picture for all
    // of its length.
    void WaitForScreen();
    // Keeps a window until the application ends (a closed dialog is hidden,
    // not destroyed).
    void Own(std::unique_ptr<QWidget> form);

    // The full path of the running program's file.
    QString ExeName() const;
    // The standard error box for an error that ended the start-up.
    void ShowException(const std::exception& error);

private:
    std::unique_ptr<QApplication> m_app;
    std::vector<std::unique_ptr<QWidget>> m_ownedForms;
    QString m_title;
    QIcon m_icon;
    QWidget* m_mainForm = nullptr;
    bool m_terminated = false;
};

extern TApplication* Application;
