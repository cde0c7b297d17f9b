/*
 * Looks up a window's Escape reason by asking whether its class derives from KeepsEscape.
 */
#include "escapekept.h"

#include <QWidget>

std::optional<std::string_view> WhyEscapeIsKept(const QWidget& window) {
    if (const auto* keeps = dynamic_cast<const KeepsEscape*>(&window)) return keeps->whyEscapeIsKept();
    return std::nullopt;
}
