#pragma once

#include <string_view>

#include "engine/scene/Component.h"

class Button;
class Label;

/// The test store's payment sheet: the product, what it gives, its price, and "Buy" or "Cancel". It takes no money.
class TestStoreSheet : public Component {
public:
    enum AnswerKind { Waiting, Bought, Cancelled };

    /// `description` may be empty: then the sheet has no line for it.
    void SetProduct(std::string_view title, std::string_view description, std::string_view price);
    AnswerKind Answer() const { return _answer; }

    /// The back key on a waiting sheet is its "Cancel", and goes no further: true when a sheet took it.
    static bool TakeBackKey();

private:
    void Bind() override;

    Handle<Label> _product;
    Handle<Label> _goods;
    Handle<Label> _price;
    Handle<Button> _cancel;
    AnswerKind _answer = Waiting;
};
