// SPDX-License-Identifier: MIT
#include "platform/Application.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <xcb/xcb.h>

TApplication* Application = nullptr;

TApplication::TApplication(int& argc, char** argv)
    : m_app(std::make_unique<QApplication>(argc, argv))
{
    Application = this;
}

TApplication::~TApplication()
{
    // Owned windows go while the toolkit is still there.
    m_ownedForms.clear();
    if (Application == this)
        Application = nullptr;
}

void TApplication::SetTitle(const QString& title)
{
    // Kept by the application only: the toolkit's display name would be
    // appended to every window's caption.
    m_title = title;
}

void TApplication::SetMainForm(QWidget* form)
{
    if (m_mainForm)
        return;
    m_mainForm = form;
    if (!m_icon.isNull())
        form->setWindowIcon(m_icon);
}

void TApplication::SetIcon(const QIcon& icon)
{
    m_icon = icon;
    // A window's own icon passes to the windows it parents.
    if (m_mainForm)
        m_mainForm->setWindowIcon(icon);
}

void TApplication::FormDestroyed(QWidget* form)
{
    if (m_mainForm == form)
        m_mainForm = nullptr;
}

void TApplication::Run()
{
    if (m_terminated || !m_mainForm)
        return;
    m_mainForm->show();
    QApplication::exec();
}

void TApplication::Terminate()
{
    m_terminated = true;
    // Queued, so that a request made before the loop starts still ends it.
    QTimer::singleShot(0, m_app.get(), &QCoreApplication::quit);
}

void TApplication::ProcessMessages()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void TApplication::WaitForScreen()
{
    // The toolkit sends the X server a window's new pixels without waiting
    // for them to be drawn, and on a busy machine the server may take them
    // only after a pause has begun. A round trip on the toolkit's own
    // connection returns once the server has carried out every request sent
    // before it. Wayland offers no such wait: the compositor shows a frame
    // when it next composes, whatever the client does.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return;
    xcb_connection_t* c = x11->connection();
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
}

void TApplication::Own(std::unique_ptr<QWidget> form)
{
    m_ownedForms.push_back(std::move(form));
}

QString TApplication::ExeName() const
{
    return QCoreApplication::applicationFilePath();
}

void TApplication::ShowException(const std::exception& error)
{
    QMessageBox box(QMessageBox::Critical, m_title, QString::fromUtf8(error.what()),
                    QMessageBox::Ok, m_mainForm);
    box.exec();
}
