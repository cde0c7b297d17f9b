#pragma once
// What the X server and its window manager say of a window, read with the
// X tools (xprop, xwininfo) rather than through Qt, whose own account of
// frames and owners is part of what the tests check. For the tests that run
// on an X screen with a window manager (tests/support/with-openbox.sh).
#include <QList>
#include <QMargins>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <optional>

namespace xwindows {

// The standard output of an X tool, or nothing when it failed.
inline std::optional<QString> Run(const QString& tool, const QStringList& arguments) {
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        return std::nullopt;
    }
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

inline QString Id(unsigned long window) { return "0x" + QString::number(window, 16); }

// The numbers of a property as xprop prints them ("NAME(TYPE) = 1, 2, 3"),
// window ids included; empty when the property is not set.
inline QList<unsigned long> Numbers(const QStringList& where, const QString& property) {
    QList<unsigned long> numbers;
    const std::optional<QString> out = Run("xprop", where + QStringList{property});
    if (!out) return numbers;
    const qsizetype equals = out->indexOf('=');
    const qsizetype hash = out->indexOf('#');
    if (!out->startsWith(property + "(") || (equals < 0 && hash < 0)) return numbers;
    const QString values = out->mid(std::max(equals, hash) + 1);
    static const QRegularExpression number("0x[0-9a-fA-F]+|\\d+");
    for (auto it = number.globalMatch(values); it.hasNext();) numbers << it.next().captured().toULong(nullptr, 0);
    return numbers;
}

inline QList<unsigned long> WindowNumbers(unsigned long window, const QString& property) {
    return Numbers({"-id", Id(window)}, property);
}

// The frame the window manager has put around the window (_NET_FRAME_EXTENTS),
// once it has.
inline std::optional<QMargins> FrameExtents(unsigned long window) {
    const QList<unsigned long> n = WindowNumbers(window, "_NET_FRAME_EXTENTS");  // left, right, top, bottom
    if (n.size() != 4) return std::nullopt;
    return QMargins(int(n[0]), int(n[2]), int(n[1]), int(n[3]));
}

// The window's own area on the screen.
inline std::optional<QRect> ClientRect(unsigned long window) {
    const std::optional<QString> out = Run("xwininfo", {"-id", Id(window)});
    if (!out) return std::nullopt;
    const auto field = [&](const QString& name) {
        const QRegularExpression line(QRegularExpression::escape(name) + ":\\s*(-?\\d+)");
        const QRegularExpressionMatch match = line.match(*out);
        return match.hasMatch() ? std::optional<int>(match.captured(1).toInt()) : std::nullopt;
    };
    const auto x = field("Absolute upper-left X"), y = field("Absolute upper-left Y");
    const auto width = field("Width"), height = field("Height");
    if (!x || !y || !width || !height) return std::nullopt;
    return QRect(*x, *y, *width, *height);
}

// The window with its frame, once the window manager has framed it.
inline std::optional<QRect> FrameRect(unsigned long window) {
    const std::optional<QMargins> frame = FrameExtents(window);
    const std::optional<QRect> client = ClientRect(window);
    if (!frame || !client) return std::nullopt;
    return client->marginsAdded(*frame);
}

// The window that owns it for the window manager (WM_TRANSIENT_FOR), or 0.
inline unsigned long TransientFor(unsigned long window) {
    const QList<unsigned long> n = WindowNumbers(window, "WM_TRANSIENT_FOR");
    return n.isEmpty() ? 0 : n.front();
}

// The managed windows from bottom to top.
inline QList<unsigned long> StackingOrder() { return Numbers({"-root"}, "_NET_CLIENT_LIST_STACKING"); }

// The screen's area for windows (the first desktop's _NET_WORKAREA).
inline std::optional<QRect> WorkArea() {
    const QList<unsigned long> n = Numbers({"-root"}, "_NET_WORKAREA");
    if (n.size() < 4) return std::nullopt;
    return QRect(int(n[0]), int(n[1]), int(n[2]), int(n[3]));
}

}  // namespace xwindows
