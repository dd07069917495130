// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>

#include "numtext/extended.h"

namespace numtext {

// Every failure the user sees: bad number texts and arithmetic faults. The
// message is the text of the error report, without its closing full stop.
class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class ConversionError : public Error {
 public:
  explicit ConversionError(std::string_view text);
};

class DivisionByZero : public Error {
 public:
  DivisionByZero();
};

class InvalidOperation : public Error {
 public:
  InvalidOperation();
};

class Overflow : public Error {
 public:
  Overflow();
};

// The checked steps of the floating-point unit: x / 0 and 0 / 0 fault, and so
// does storing an extended value that a double cannot hold.
Extended Divide(Extended dividend, Extended divisor);
double StoreDouble(Extended value);

// The error report's text: the message, with a full stop when it ends in a letter.
std::string ReportText(std::string_view message);

// The message of whatever a handler threw: an error's own, or for anything
// that is no std::exception the platform's word for an unknown error.
std::string MessageOf(std::exception_ptr error);

}  // namespace numtext
