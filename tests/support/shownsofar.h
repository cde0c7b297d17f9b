#pragma once
// What the scripted dialogs have shown so far, as window tests look at it.
#include <QString>
#include <QStringList>
#include <vector>

#include "platform/ui/dialogs.h"

// The dialogs of one kind ("message", "question", "error", ...), oldest first.
inline std::vector<Dialogs::Shown> ShownOfKind(const QString& kind) {
    std::vector<Dialogs::Shown> out;
    for (const auto& shown : Dialogs::ShownSoFar()) {
        if (shown.kind == kind) out.push_back(shown);
    }
    return out;
}

// Their texts.
inline QStringList ShownTexts(const QString& kind) {
    QStringList texts;
    for (const auto& shown : ShownOfKind(kind)) texts << shown.text;
    return texts;
}

// "caption: text" of the last message box, or "" when none was shown.
inline QString LastMessage() {
    const auto messages = ShownOfKind("message");
    return messages.empty() ? QString() : messages.back().caption + ": " + messages.back().text;
}

// The text of the last error box, or "" when none was shown.
inline QString LastError() {
    const auto errors = ShownOfKind("error");
    return errors.empty() ? QString() : errors.back().text;
}
