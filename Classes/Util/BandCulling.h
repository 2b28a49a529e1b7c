#pragma once

namespace engine {
class Node;
}

// Shows only the rows of a scrolled list that reach into the band between the
// world y values `bottom` and `top`, so that long lists draw what can be seen.
// The rows are the container's children and, for its batch nodes, the batch
// nodes' children. A row of height h at world y is shown exactly when
// y - h/2 <= top and y + h/2 >= bottom.
void cullRowsToBand(engine::Node* container, float top, float bottom);
