#pragma once
// The keyed collection: an ordered list of items, each optionally reachable
// by a text key. Keys compare without regard to case through full Unicode
// case folding ("ñ" and "Ñ" are one key). Positions are 1-based, as every
// caller of the system counts them. Failures (a duplicate key, a missing key
// or position) are reported through the return value, never thrown.

#include "common/platform/TextTrim.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <utility>
#include <vector>

namespace platform {

template <typename T>
class Collection {
public:
    struct Entry {
        QString key;  // as the caller gave it; empty for an item without a key
        T value;
    };

    using iterator = typename std::vector<Entry>::iterator;
    using const_iterator = typename std::vector<Entry>::const_iterator;

    // A key that is empty or only blanks means "no key". Blanks only, as
    // the runtime's Trim: a key of a no-break space or a tab is a real key,
    // the same one the system's trimmed names give.
    static bool isNoKey(const QString& key) { return isBlankText(key); }
    // Full case folding: upper-casing first expands "ß" to "SS" and the like,
    // which Qt's one-to-one toCaseFolded() alone would keep. The index holds
    // the folded key, put in capitals when it is all ASCII: nearly every key
    // is ASCII and in capitals already (names of objects and properties,
    // "K_" and a number), and those are then taken as they are, without a
    // copy or a pass of folding. Two keys still meet exactly when their full
    // foldings do: capitals are one-to-one on ASCII, and a folding that is
    // not all ASCII is kept as it is.
    static QString fold(const QString& key) {
        bool capitals = true;
        for (const QChar c : key) {
            const char16_t u = c.unicode();
            if (u >= 0x80) return foldWide(key);
            if (u >= u'a' && u <= u'z') capitals = false;
        }
        return capitals ? key : key.toUpper();
    }

    // Appends an item. False, and nothing changed, when the key is present.
    bool add(T value, const QString& key = QString()) {
        return insertAt(static_cast<int>(entries_.size()) + 1, std::move(value), key);
    }

    // Inserts an item so that it ends up at the 1-based `position`
    // (count()+1 appends). False when the key is present or the position is
    // outside 1..count()+1.
    bool insertAt(int position, T value, const QString& key = QString()) {
        if (position < 1 || position > count() + 1) return false;
        const bool keyed = !isNoKey(key);
        QString folded = keyed ? fold(key) : QString();
        if (keyed && index_.contains(folded)) return false;
        entries_.insert(entries_.begin() + (position - 1), Entry{keyed ? key : QString(), std::move(value)});
        folded_.insert(folded_.begin() + (position - 1), folded);
        if (keyed) index_.insert(std::move(folded), 0);
        reindexFrom(position - 1);
        return true;
    }

    bool contains(const QString& key) const { return !isNoKey(key) && index_.contains(fold(key)); }
    bool containsPosition(int position) const { return position >= 1 && position <= count(); }

    // 1-based position of the item with that key; 0 when none.
    int indexOf(const QString& key) const {
        if (isNoKey(key)) return 0;
        auto it = index_.constFind(fold(key));
        return it == index_.constEnd() ? 0 : static_cast<int>(*it) + 1;
    }

    // Key of the item at a 1-based position; empty outside 1..count().
    QString keyAt(int position) const {
        return containsPosition(position) ? entries_[position - 1].key : QString();
    }

    // Pointer to the item, or nullptr when the key/position matches nothing.
    T* find(const QString& key) {
        const int p = indexOf(key);
        return p ? &entries_[p - 1].value : nullptr;
    }
    const T* find(const QString& key) const {
        const int p = indexOf(key);
        return p ? &entries_[p - 1].value : nullptr;
    }
    T* at(int position) { return containsPosition(position) ? &entries_[position - 1].value : nullptr; }
    const T* at(int position) const {
        return containsPosition(position) ? &entries_[position - 1].value : nullptr;
    }

    // Copy of the item, or `fallback` when missing.
    T value(const QString& key, const T& fallback = T()) const {
        const T* v = find(key);
        return v ? *v : fallback;
    }
    T valueAt(int position, const T& fallback = T()) const {
        const T* v = at(position);
        return v ? *v : fallback;
    }

    // Replaces the item under an existing key. False when the key is missing.
    bool replace(const QString& key, T value) {
        T* v = find(key);
        if (!v) return false;
        *v = std::move(value);
        return true;
    }

    bool remove(const QString& key) {
        const int p = indexOf(key);
        return p ? removeAt(p) : false;
    }
    bool removeAt(int position) {
        if (!containsPosition(position)) return false;
        const QString& folded = folded_[position - 1];
        if (!folded.isEmpty()) index_.remove(folded);
        entries_.erase(entries_.begin() + (position - 1));
        folded_.erase(folded_.begin() + (position - 1));
        reindexFrom(position - 1);
        return true;
    }

    void clear() {
        entries_.clear();
        folded_.clear();
        index_.clear();
    }

    // Room for `count` items, so that filling it up to there allocates once.
    void reserve(int count) {
        if (count <= 0) return;
        entries_.reserve(static_cast<std::size_t>(count));
        folded_.reserve(static_cast<std::size_t>(count));
    }

    int count() const { return static_cast<int>(entries_.size()); }
    bool isEmpty() const { return entries_.empty(); }

    QStringList keys() const {
        QStringList out;
        for (const Entry& e : entries_) out << e.key;
        return out;
    }

    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

private:
    static QString foldWide(const QString& key) {
        QString folded = key.toUpper().toCaseFolded();
        for (const QChar c : folded)
            if (c.unicode() >= 0x80) return folded;
        return folded.toUpper();
    }

    // The items after a change of position move up or down by one: their
    // folded keys are kept, so that moving them costs no folding.
    void reindexFrom(std::size_t from) {
        for (std::size_t i = from; i < entries_.size(); ++i)
            if (!folded_[i].isEmpty()) index_[folded_[i]] = i;
    }

    std::vector<Entry> entries_;
    std::vector<QString> folded_;        // each item's folded key; empty without a key
    QHash<QString, std::size_t> index_;  // folded key -> 0-based position
};

}  // namespace platform
