#pragma once

#include "Util/MenuButton.h"

// A product button of the store purchase screen: the store's product number,
// what the product gives and its price in yen. The number is 100 times the
// kind plus the place on its page.
class BuyButton : public MenuButton {
public:
    enum BUY_TYPE : int {
        BUY_TYPE_GOLD = 1,
        BUY_TYPE_DIAMOND = 2,
        BUY_TYPE_OTHER = 3,
    };

    // A button of the kind's picture; a kind or place outside the table
    // leaves number, value and price at 0. Null when the picture is missing.
    static BuyButton* create(BUY_TYPE type, int position, MenuButtonDelegate* delegate);

    // What a product gives: coins, diamonds or holder places; 0 for any other number.
    static int convertValue(int no);
    // The price in yen; 0 for any other number.
    static int convertPrice(int no);
    // The English price label: the yen price over 120, less one cent.
    static float englishPrice(int yen);
    // The number of a kind and place, 0 outside the table.
    static int productNumber(BUY_TYPE type, int position);
    // The button picture of a kind.
    static const char* frameName(BUY_TYPE type);

    virtual BUY_TYPE getType() const { return _type; }
    virtual void setType(BUY_TYPE type) { _type = type; }
    virtual int getNo() const { return _no; }
    virtual void setNo(int no) { _no = no; }
    virtual int getValue() const { return _value; }
    virtual void setValue(int value) { _value = value; }
    virtual int getPrice() const { return _price; }
    virtual void setPrice(int price) { _price = price; }

protected:
    BuyButton() = default;

private:
    BUY_TYPE _type = BUY_TYPE_GOLD;
    int _no = 0;
    int _value = 0;
    int _price = 0;
};
