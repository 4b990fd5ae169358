// SPDX-License-Identifier: MIT
// pasyans-shot wait <pid>               waits until the process maps a window
// pasyans-shot grab <pid> <out.png>     grabs that window once it stops changing
// pasyans-shot pair <1x.png> <2x.png> <out.png>
//     the 1x picture doubled pixel for pixel beside the 2x one
// pasyans-shot cards <out.png> <zoom> (<window.png> <ratio>)...
//     the king of diamonds of the dealt hand from each window grab, each
//     pixel a square of zoom pixels, side by side
// pasyans-shot stack <out.png> <picture.png>...
//     the pictures one under the other
// Grabs come straight from the X server, so what is written is what the
// screen shows, with no window manager frame.
#include <QCoreApplication>
#include <QImage>
#include <QPainter>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace
{

constexpr int PollMs = 50;
constexpr int TimeoutMs = 20000;
constexpr int SteadyGrabs = 4; // equal grabs in a row that count as painted
constexpr int PairGap = 16;
const QRgb PairBackground = qRgb(255, 255, 255);

unsigned long pidOf(Display* d, Window w)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    unsigned long pid = 0;
    if (XGetWindowProperty(d, w, XInternAtom(d, "_NET_WM_PID", False), 0, 1, False, XA_CARDINAL,
                           &type, &format, &count, &after, &data) == Success &&
        data) {
        if (count == 1)
            pid = *reinterpret_cast<const unsigned long*>(data);
        XFree(data);
    }
    return pid;
}

// The largest viewable top-level window of the process, or None.
Window windowOf(Display* d, unsigned long pid)
{
    Window root = 0, parent = 0, best = None;
    Window* children = nullptr;
    unsigned int count = 0;
    long bestArea = 0;
    if (!XQueryTree(d, DefaultRootWindow(d), &root, &parent, &children, &count))
        return None;
    for (unsigned int i = 0; i < count; ++i) {
        XWindowAttributes a;
        if (pidOf(d, children[i]) != pid || !XGetWindowAttributes(d, children[i], &a) ||
            a.map_state != IsViewable)
            continue;
        const long area = long(a.width) * a.height;
        if (area > bestArea) {
            bestArea = area;
            best = children[i];
        }
    }
    if (children)
        XFree(children);
    return best;
}

Window waitForWindow(Display* d, unsigned long pid)
{
    for (int waited = 0; waited < TimeoutMs; waited += PollMs) {
        if (const Window w = windowOf(d, pid))
            return w;
        usleep(PollMs * 1000);
    }
    return None;
}

QImage grab(Display* d, Window w)
{
    XWindowAttributes a;
    if (!XGetWindowAttributes(d, w, &a))
        return {};
    XImage* image =
        XGetImage(d, w, 0, 0, unsigned(a.width), unsigned(a.height), AllPlanes, ZPixmap);
    if (!image)
        return {};
    QImage out(a.width, a.height, QImage::Format_RGB32);
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x)
            out.setPixel(x, y, 0xFF000000u | (XGetPixel(image, x, y) & 0xFFFFFFu));
    XDestroyImage(image);
    return out;
}

int fail(const char* message)
{
    std::fprintf(stderr, "pasyans-shot: %s\n", message);
    return 1;
}

int pair(const QString& single, const QString& twice, const QString& out)
{
    const QImage a = QImage(single).convertToFormat(QImage::Format_RGB32);
    const QImage b = QImage(twice).convertToFormat(QImage::Format_RGB32);
    if (a.isNull() || b.isNull())
        return fail("cannot read the pictures to pair");
    // Nearest neighbour: each pixel of the 1x picture becomes a 2x2 block.
    const QImage doubled = a.scaled(a.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    QImage both(doubled.width() + PairGap + b.width(), std::max(doubled.height(), b.height()),
                QImage::Format_RGB32);
    both.fill(PairBackground);
    QPainter p(&both);
    p.drawImage(0, 0, doubled);
    p.drawImage(doubled.width() + PairGap, 0, b);
    p.end();
    return both.save(out) ? 0 : fail("cannot write the picture");
}

// The king of diamonds where the dealt hand shows it, found below the menu
// bar: the client area starts with the first row whose left pixel is the
// board's green.
QImage kingOfDiamonds(const QImage& window, qreal ratio)
{
    const QRgb green = qRgb(0, 128, 0);
    int top = 0;
    while (top < window.height() && window.pixel(0, top) != green)
        ++top;
    const int margin = qRound(3 * ratio);
    const QPoint at(qRound(121 * ratio), top + qRound(126 * ratio));
    return window.copy(
        QRect(at - QPoint(margin, margin),
              QSize(qRound(71 * ratio), qRound(96 * ratio)) + QSize(2 * margin, 2 * margin)));
}

int cards(const QStringList& args)
{
    const QString out = args[1];
    const int zoom = args[2].toInt();
    QList<QImage> crops;
    for (int i = 3; i + 1 < args.size(); i += 2) {
        const QImage window = QImage(args[i]).convertToFormat(QImage::Format_RGB32);
        if (window.isNull())
            return fail("cannot read a window grab");
        const QImage crop = kingOfDiamonds(window, args[i + 1].toDouble());
        crops << crop.scaled(crop.size() * zoom, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    }
    int width = 0, height = 0;
    for (const QImage& crop : crops) {
        width += crop.width() + PairGap;
        height = std::max(height, crop.height());
    }
    QImage row(std::max(1, width - PairGap), std::max(1, height), QImage::Format_RGB32);
    row.fill(PairBackground);
    QPainter p(&row);
    int x = 0;
    for (const QImage& crop : crops) {
        p.drawImage(x, 0, crop);
        x += crop.width() + PairGap;
    }
    p.end();
    return row.save(out) ? 0 : fail("cannot write the picture");
}

int stack(const QStringList& args)
{
    QList<QImage> pictures;
    int width = 0, height = 0;
    for (const QString& file : args.mid(2)) {
        const QImage picture = QImage(file).convertToFormat(QImage::Format_RGB32);
        if (picture.isNull())
            return fail("cannot read a picture to stack");
        pictures << picture;
        width = std::max(width, picture.width());
        height += picture.height() + PairGap;
    }
    QImage out(width, height - PairGap, QImage::Format_RGB32);
    out.fill(PairBackground);
    QPainter p(&out);
    int y = 0;
    for (const QImage& picture : pictures) {
        p.drawImage(0, y, picture);
        y += picture.height() + PairGap;
    }
    p.end();
    return out.save(args[1]) ? 0 : fail("cannot write the picture");
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() == 4 && args[0] == "pair")
        return pair(args[1], args[2], args[3]);
    if (args.size() >= 5 && args.size() % 2 == 1 && args[0] == "cards")
        return cards(args);
    if (args.size() >= 3 && args[0] == "stack")
        return stack(args);
    const bool grabbing = args.size() == 3 && args[0] == "grab";
    if (!grabbing && !(args.size() == 2 && args[0] == "wait")) {
        std::fprintf(stderr, "usage: pasyans-shot wait <pid> | grab <pid> <out.png> | "
                             "pair <1x.png> <2x.png> <out.png> | "
                             "cards <out.png> <zoom> (<window.png> <ratio>)... | "
                             "stack <out.png> <picture.png>...\n");
        return 2;
    }
    Display* d = XOpenDisplay(nullptr);
    if (!d)
        return fail("no X display");
    const Window w = waitForWindow(d, args[1].toULong());
    if (w == None)
        return fail("the process mapped no window");
    if (!grabbing)
        return 0;
    QImage last;
    int same = 0;
    for (int waited = 0; same < SteadyGrabs && waited < TimeoutMs; waited += PollMs) {
        usleep(PollMs * 1000);
        const QImage now = grab(d, w);
        same = (!now.isNull() && now == last) ? same + 1 : 0;
        last = now;
    }
    XCloseDisplay(d);
    if (same < SteadyGrabs)
        return fail("the window did not settle");
    return last.save(args[2]) ? 0 : fail("cannot write the picture");
}
