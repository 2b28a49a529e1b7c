#pragma once

#include "Util/MasterLayer.h"
#include "engine/Geometry.h"

// The base of every scrolling list. It carries the measures that the list
// and the panel scrolling it share: the subclass writes the size of its laid
// out rows, the panel the edges of the area the list is seen in.
class AppList : public MasterLayer {
public:
    ENGINE_CREATE_FUNC(AppList)

    virtual engine::Size getListContentSize() const { return _listContentSize; }
    virtual float getTopY() const { return _topY; }
    virtual void setTopY(float y) { _topY = y; }
    virtual float getBottomY() const { return _bottomY; }
    virtual void setBottomY(float y) { _bottomY = y; }
    virtual float getListWidth() const { return _listWidth; }
    virtual void setListWidth(float width) { _listWidth = width; }
    virtual float getListHeight() const { return _listHeight; }
    virtual void setListHeight(float height) { _listHeight = height; }
    virtual engine::Size getScreenSize() const { return _screenSize; }
    virtual void setScreenSize(const engine::Size& size) { _screenSize = size; }

protected:
    engine::Size _listContentSize;  // written by the subclass
    float _topY = 0.f;
    float _bottomY = 0.f;
    float _listWidth = 0.f;
    float _listHeight = 0.f;
    engine::Size _screenSize;
};
