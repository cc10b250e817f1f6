#pragma once

#include <string>

#include "driver/Arguments.h"

class Driver;

/// "KEY OP VALUE". The value is read as JSON, or as plain text when it is none or the key holds a text.
class Condition {
public:
    explicit Condition(Arguments& arguments);

    bool Holds(Driver& driver) const;
    [[noreturn]] void Fail(Driver& driver) const;
    std::string Text() const { return _key + ' ' + _operator + ' ' + _text; }

private:
    std::string _key;
    std::string _operator;
    std::string _text;
};
