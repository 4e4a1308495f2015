// SPDX-License-Identifier: GPL-3.0-or-later
#include "vcl/UserSettings.h"

#include "vcl/QtBridge.h"

#include <QSettings>

TUserSettings::TUserSettings(const std::string& program) : program(program) {}

TUserSettings::~TUserSettings() = default;

QSettings& TUserSettings::Settings() const {
    if (!settings)
        settings = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                               ToQString(program), ToQString(program));
    return *settings;
}

std::string TUserSettings::ReadString(const std::string& key, const std::string& fallback) const {
    const QVariant value = Settings().value(ToQString(key));
    return value.isValid() ? FromQString(value.toString()) : fallback;
}

void TUserSettings::WriteString(const std::string& key, const std::string& value) {
    Settings().setValue(ToQString(key), ToQString(value));
    Settings().sync();
}
