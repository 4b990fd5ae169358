// SPDX-License-Identifier: MIT
#include "app/Unit1.h"
#include "core/Layout.h"

#include <QApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QMessageBox>
#include <QPluginLoader>
#include <QScreen>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <vector>

namespace
{

// Says why the game cannot run, in one line, and ends it with status 1,
// before Qt can say more.
[[noreturn]] void fail(const QString& cause)
{
    std::fputs(qPrintable(QStringLiteral("pasyans: ") + cause + QLatin1Char('\n')), stderr);
    std::fflush(stderr);
    std::_Exit(EXIT_FAILURE);
}

// The platforms asked for, by -platform or QT_QPA_PLATFORM: none when Qt is
// left to choose. Each may be followed by its options after a colon, and
// QT_QPA_PLATFORM may list several to try in turn.
QStringList commandLine; // as started: Qt takes its own options out of it

QStringList askedPlatforms(QString& askedBy)
{
    QString asked;
    const auto option = std::ranges::find_if(commandLine, [](const QString& argument) {
        return argument == QLatin1String("-platform") || argument == QLatin1String("--platform");
    });
    if (option != commandLine.end() && option + 1 != commandLine.end()) {
        asked = *(option + 1);
        askedBy = *option;
    } else {
        asked = qEnvironmentVariable("QT_QPA_PLATFORM");
        askedBy = QStringLiteral("QT_QPA_PLATFORM");
    }
    QStringList names;
    for (const QString& entry : asked.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        names << entry.section(QLatin1Char(':'), 0, 0).toLower();
    return names;
}

// The platforms this Qt has, by the names its plugins answer to.
QStringList knownPlatforms()
{
    QStringList folders;
    for (const QString& path : QCoreApplication::libraryPaths())
        folders << path + QStringLiteral("/platforms");
    if (const QString own = qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH"); !own.isEmpty())
        folders << own;
    QStringList names;
    for (const QString& folder : folders) {
        const QDir dir(folder);
        for (const QString& file : dir.entryList(QDir::Files)) {
            const QJsonObject data = QPluginLoader(dir.filePath(file))
                                         .metaData()
                                         .value(QStringLiteral("MetaData"))
                                         .toObject();
            for (const QJsonValue key : data.value(QStringLiteral("Keys")).toArray())
                names << key.toString().toLower();
        }
    }
    names.removeDuplicates();
    names.sort();
    return names;
}

// What Qt says while it opens the display is held back: when no display can
// be opened, Qt ends the program with an abort and advice to reinstall it,
// where the player needs one line that says what is missing.
struct HeldMessage {
    QtMsgType type;
    const char* file;
    int line;
    const char* function;
    const char* category;
    QString text;
};
std::vector<HeldMessage> held;
QtMessageHandler qtHandler = nullptr;

// A critical message while the window is made is a part of it Qt could not
// set up, such as a thread it needs when memory runs short: no window would
// ever show, nor the program end.
void failOnCritical(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtCriticalMsg)
        fail(QStringLiteral("the window cannot be made: ") + text);
    qtHandler(type, context, text);
}

void holdWhileOpening(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        QString askedBy;
        const QStringList asked = askedPlatforms(askedBy);
        const QStringList known = knownPlatforms();
        if (!asked.isEmpty() &&
            std::ranges::none_of(asked, [&](const QString& name) { return known.contains(name); }))
            fail(QStringLiteral("%1 names no platform this Qt has: \"%2\" (it has %3)")
                     .arg(askedBy, asked.join(QLatin1Char(';')), known.join(QStringLiteral(", "))));
        fail(QStringLiteral("no display could be opened: DISPLAY (X11) or WAYLAND_DISPLAY "
                            "(Wayland) must name a running one"));
    }
    if (type == QtCriticalMsg)
        failOnCritical(type, context, text);
    held.push_back({type, context.file, context.line, context.function, context.category, text});
}

// Says what was held back, as Qt would have said it, and goes on saying what
// Qt says, ending the game on a critical message until the window is made.
void release()
{
    qInstallMessageHandler(failOnCritical);
    for (const HeldMessage& m : held)
        qt_message_output(m.type, QMessageLogContext(m.file, m.line, m.function, m.category),
                          m.text);
    held.clear();
}

// Where a screen's ratio comes from, for the player to change.
QString ratioSource()
{
    QStringList set;
    for (const char* name : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS"})
        if (qEnvironmentVariableIsSet(name))
            set << QString::fromLatin1(name) + QLatin1Char('=') + qEnvironmentVariable(name);
    return set.isEmpty() ? QStringLiteral("the screen's own") : set.join(QLatin1Char(' '));
}

// Ends the game when a screen's device pixel ratio is one it cannot draw
// at: not a number, zero or less, or one at which the window would be
// larger than any screen can show. The window may be shown on any screen.
void checkRatios()
{
    // Qt takes a factor that is no number for none at all.
    if (const QByteArray factor = qgetenv("QT_SCALE_FACTOR"); !factor.isEmpty()) {
        bool number = false;
        factor.toDouble(&number);
        if (!number)
            fail(QStringLiteral("QT_SCALE_FACTOR=%1 is not a number")
                     .arg(QString::fromLocal8Bit(factor)));
    }
    const int longest = std::max(layout::ClientWidth, layout::ReferenceInnerHeight);
    for (const QScreen* screen : QGuiApplication::screens()) {
        const qreal ratio = screen->devicePixelRatio();
        QString what;
        if (std::isnan(ratio))
            what = QStringLiteral("not a number");
        else if (ratio <= 0)
            what = ratio == 0 ? QStringLiteral("zero") : QStringLiteral("negative");
        else if (!(longest * ratio <= layout::LargestWindowSide))
            what = QStringLiteral("the window would be larger than any screen can show");
        else
            continue;
        fail(QStringLiteral("screen \"%1\" has a ratio the game cannot draw (%2): %3")
                 .arg(screen->name(), ratioSource(), what));
    }
}

} // namespace

int main(int argc, char** argv)
{
    for (int i = 0; i < argc; ++i)
        commandLine << QString::fromLocal8Bit(argv[i]);
    qtHandler = qInstallMessageHandler(holdWhileOpening);
    QApplication application(argc, argv);
    checkRatios();
    release();
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Pasyans"));
    try {
        TForm1 form;
        // A board without its pictures has been said so; nothing is shown.
        if (!form.Broken()) {
            form.show();
            qInstallMessageHandler(qtHandler);
            QApplication::exec();
        }
    } catch (const std::exception& error) {
        QMessageBox box(QMessageBox::Critical, MainCaption, QString::fromUtf8(error.what()),
                        QMessageBox::Ok);
        box.exec();
    }
    // The game's windows are gone. Qt 6.4's Wayland client can hang for ever
    // as it disconnects: its reading thread may quit between the main thread
    // preparing a read for it and its polling, and the other reading thread
    // then waits on that read. Nothing is left to save, so the process ends
    // here rather than risk it.
    if (QGuiApplication::platformName() == QStringLiteral("wayland")) {
        std::fflush(nullptr);
        std::_Exit(0);
    }
    return 0;
}
