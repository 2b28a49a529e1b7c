#pragma once

// What InfoLayer reports to the scene that shows it; each operation does
// nothing unless the scene overrides it.
class InfoLayerDelegate {
public:
    virtual ~InfoLayerDelegate() = default;

    // The opening slide has ended.
    virtual void delegate_openedMailBoxLayer() {}
    // The closing slide has ended and the contents are gone.
    virtual void delegate_closedMailBoxLayer() {}
    virtual void delegate_switchPresentTab() {}
    // Close was pressed; the closing slide follows.
    virtual void delegate_clickedCloseButton() {}
};
