#pragma once

#include <string_view>

#include "engine/scene/Component.h"

class Label;

/// The test store's payment sheet: the product, its price, and "Buy" or "Cancel". It takes no money.
class TestStoreSheet : public Component {
public:
    enum AnswerKind { Waiting, Bought, Cancelled };

    void SetProduct(std::string_view title, std::string_view price);
    AnswerKind Answer() const { return _answer; }

private:
    void Bind() override;

    Handle<Label> _product;
    Handle<Label> _price;
    AnswerKind _answer = Waiting;
};
