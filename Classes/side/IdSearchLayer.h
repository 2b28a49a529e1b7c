#pragma once

#include "engine/input/EditBox.h"
#include "side/BaseSearchLayer.h"

// The search by another player's 8-digit friend code, typed into an edit box.
//
// While its box is edited the game core holds the box as the focused native
// view (no event pop-up meanwhile); the focus is given back however editing
// ends, when the layer closes and when it goes away.
class IdSearchLayer : public BaseSearchLayer, public engine::EditBoxDelegate {
public:
    static constexpr int kCodeLength = 8;

    // Hidden and locked; `size` and `point` place its result list.
    static IdSearchLayer* create(BaseSearchLayerDelegate* delegate, const engine::Size& size,
                                 const engine::Vec2& point);
    ~IdSearchLayer() override;

    // Exactly 8 bytes are sent; a shorter code or none is explained instead.
    void _search() override;
    // The last results and code stay; the no-result picture waits for the next search.
    void show() override;

    void editBoxEditingDidBegin(engine::EditBox* editBox) override;
    void editBoxEditingDidEnd(engine::EditBox* editBox) override;
    void editBoxTextChanged(engine::EditBox* editBox, const std::string& text) override;
    void editBoxReturn(engine::EditBox* editBox) override;

    engine::EditBox* getEditBox() const { return _editBox; }

protected:
    friend class BaseSearchLayer;
    IdSearchLayer() = default;
    void buildBoard() override;
    void hideLayer() override;

private:
    engine::EditBox* _editBox = nullptr;  // a child of the board
};
