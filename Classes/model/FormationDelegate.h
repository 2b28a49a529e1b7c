#pragma once

// The school manager as its schools know it; no operations.
class FormationDelegate {
public:
    virtual ~FormationDelegate() = default;
};
