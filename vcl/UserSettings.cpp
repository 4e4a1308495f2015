#include "vcl/UserSettings.h"

#include "vcl/QtBridge.h"

#include <QSettings>

TUserSettings::TUserSettings(const std::string& program)
    : settings(std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                           ToQString(program), ToQString(program))) {}

TUserSettings::~TUserSettings() = default;

std::string TUserSettings::ReadString(const std::string& key, const std::string& fallback) const {
    const QVariant value = settings->value(ToQString(key));
    return value.isValid() ? FromQString(value.toString()) : fallback;
}

void TUserSettings::WriteString(const std::string& key, const std::string& value) {
    settings->setValue(ToQString(key), ToQString(value));
    settings->sync();
}
