// The product's web site: the host that localized links are built on and the
// built-in links of the settings.
#pragma once

#include <QString>

namespace quillon {

// Host name of the product site; LocalizeURL inserts the language prefix after it.
inline const QString kProductHost = QStringLiteral("www.quillon.example");

inline const QString kDefaultProductURL = QStringLiteral("https://www.quillon.example/pdf-repair/");
inline const QString kDefaultSupportURL = QStringLiteral("https://www.quillon.example/support/");
inline const QString kDefaultFacebookURL = QStringLiteral("https://social.quillon.example/quillon");
inline const QString kDefaultFeedbackURL = QStringLiteral("https://www.quillon.example/feedback/");
inline const QString kMakerHomeURL = QStringLiteral("https://www.quillon.example/");
inline const QString kSupportEmail = QStringLiteral("support@quillon.example");

}  // namespace quillon
