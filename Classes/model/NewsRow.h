#pragma once

#include "model/InfoRow.h"

// A news mail: the number of the news page to open.
class NewsRow : public InfoRow {
public:
    NewsRow() = default;

    virtual int getNewsId() const { return _newsId; }
    virtual void setNewsId(int newsId) { _newsId = newsId; }

private:
    int _newsId = 0;
};
