/*
 * Makes store purchase buttons from one fixed product table. A kind and a place form a product
 * number, and that number is the key for both the value and the price, so a changed row reaches
 * the button and the static lookups alike. A number without a row gives 0 instead of an error.
 */
#include "shop/BuyButton.h"

#include <new>

namespace {

struct Product {
    int no;
    int value;
    int price;  // yen
};

constexpr Product kProducts[] = {
    {101, 8000, 120}, {102, 17000, 240}, {103, 27000, 360}, {104, 46000, 600}, {105, 95000, 1200},
    {106, 200000, 2400}, {201, 20, 120}, {202, 42, 240}, {203, 65, 360}, {204, 110, 600},
    {205, 240, 1200}, {206, 500, 2400}, {301, 3, 120}, {302, 3, 120}, {303, 3, 120},
};

const Product* find(int no) {
    for (const Product& product : kProducts) {
        if (product.no == no) return &product;
    }
    return nullptr;
}

}  // namespace

BuyButton* BuyButton::create(BUY_TYPE type, int position, MenuButtonDelegate* delegate) {
    auto* button = new (std::nothrow) BuyButton();
    // The button is not autoreleased yet at this point, so a failed init has to delete it
    // directly.
    if (!button || !button->initWithSpriteFrameName(frameName(type))) {
        delete button;
        return nullptr;
    }
    button->setDelegate(delegate);
    button->setType(type);
    const int no = productNumber(type, position);
    button->setNo(no);
    button->setValue(convertValue(no));
    button->setPrice(convertPrice(no));
    button->autorelease();
    return button;
}

int BuyButton::productNumber(BUY_TYPE type, int position) {
    // Kind 1 at place 3 gives 103, which stands for 27000 at 360 yen. Kind 3 at place 4 gives 304,
    // which has no row, so the result is 0.
    const int no = 100 * static_cast<int>(type) + position;
    return position >= 1 && find(no) ? no : 0;
}

int BuyButton::convertValue(int no) {
    const Product* product = find(no);
    return product ? product->value : 0;
}

int BuyButton::convertPrice(int no) {
    const Product* product = find(no);
    return product ? product->price : 0;
}

// 120 yen becomes 0.99 and 1200 yen becomes 9.99.
float BuyButton::englishPrice(int yen) { return static_cast<float>(yen) / 120.f - 0.01f; }

const char* BuyButton::frameName(BUY_TYPE type) {
    switch (type) {
    case BUY_TYPE_DIAMOND:
        return "btn_charge_pink.png";
    case BUY_TYPE_OTHER:
        return "btn_charge_blue.png";
    case BUY_TYPE_GOLD:
    default:
        return "btn_charge_yellow.png";
    }
}
