#pragma once
#include <QString>
#include <ostream>

// Readable failure messages; every test file includes this, so that all of
// them print a QString alike.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
QT_END_NAMESPACE
