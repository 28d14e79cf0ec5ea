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

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace platform {

template <typename T>
class Collection {
public:
private:
    struct Item {
        Item(T v, int s) : value(std::move(v)), slot(s) {}
        T value;
        int slot;  // its key's slot in the index; -1 for an item without a key
    };

public:
    // What a walk over the collection sees of one item: its key as the
    // caller gave it (empty for an item without a key) and its value. An
    // item keeps no key of its own: the key lives once in the key index,
    // which the instances of one shape share.
    template <typename V>
    struct EntryRef {
        const QString& key;
        V& value;
    };
    using Entry = EntryRef<T>;
    using ConstEntry = EntryRef<const T>;

    template <bool Const>
    class Iterator {
        using Owner = std::conditional_t<Const, const Collection, Collection>;
        using Items =
            std::conditional_t<Const, typename std::vector<Item>::const_iterator, typename std::vector<Item>::iterator>;

    public:
        using value_type = EntryRef<std::conditional_t<Const, const T, T>>;
        using reference = value_type;
        using difference_type = std::ptrdiff_t;
        using iterator_category = std::forward_iterator_tag;
        struct pointer {
            value_type entry;
            const value_type* operator->() const { return &entry; }
        };

        Iterator() = default;
        Iterator(Owner* owner, Items item) : owner_(owner), item_(item) {}
        operator Iterator<true>() const requires(!Const) { return Iterator<true>(owner_, item_); }

        reference operator*() const { return {owner_->keyOfSlot(item_->slot), item_->value}; }
        pointer operator->() const { return {**this}; }
        Iterator& operator++() {
            ++item_;
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++item_;
            return before;
        }
        bool operator==(const Iterator& other) const { return item_ == other.item_; }

    private:
        Owner* owner_ = nullptr;
        Items item_{};
    };
    using iterator = Iterator<false>;
    using const_iterator = Iterator<true>;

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
        return insertAt(static_cast<int>(items_.size()) + 1, std::move(value), key);
    }

    // Appends an item without a key. Nothing is looked up or renumbered:
    // the quick way to fill a collection read by position only (the rows of
    // a result, the texts of an unkeyed row).
    void append(T value) { items_.emplace_back(std::move(value), -1); }

    // Inserts an item so that it ends up at the 1-based `position`
    // (count()+1 appends). False when the key is present or the position is
    // outside 1..count()+1.
    bool insertAt(int position, T value, const QString& key = QString()) {
        if (position < 1 || position > count() + 1) return false;
        int slot = -1;
        if (!isNoKey(key)) {
            QString folded = fold(key);
            slot = slotOf(folded);
            if (slot >= 0 && posOfSlot_[static_cast<std::size_t>(slot)] >= 0) return false;
            if (slot < 0)
                slot = newSlot(std::move(folded), key);
            else if (keys_->spelling[static_cast<std::size_t>(slot)] != key)
                respell(slot, key);
        }
        const std::size_t at = static_cast<std::size_t>(position - 1);
        items_.emplace(items_.begin() + static_cast<std::ptrdiff_t>(at), std::move(value), slot);
        renumberFrom(at);
        return true;
    }

    bool contains(const QString& key) const { return indexOf(key) != 0; }
    bool containsPosition(int position) const { return position >= 1 && position <= count(); }

    // 1-based position of the item with that key; 0 when none.
    int indexOf(const QString& key) const {
        if (isNoKey(key) || !keys_) return 0;
        const int slot = slotOf(fold(key));
        return slot < 0 ? 0 : posOfSlot_[static_cast<std::size_t>(slot)] + 1;
    }

    // Key of the item at a 1-based position; empty outside 1..count().
    QString keyAt(int position) const {
        return containsPosition(position) ? keyOfSlot(items_[static_cast<std::size_t>(position - 1)].slot) : QString();
    }

    // Pointer to the item, or nullptr when the key/position matches nothing.
    T* find(const QString& key) {
        const int p = indexOf(key);
        return p ? &items_[static_cast<std::size_t>(p - 1)].value : nullptr;
    }
    const T* find(const QString& key) const {
        const int p = indexOf(key);
        return p ? &items_[static_cast<std::size_t>(p - 1)].value : nullptr;
    }
    T* at(int position) {
        return containsPosition(position) ? &items_[static_cast<std::size_t>(position - 1)].value : nullptr;
    }
    const T* at(int position) const {
        return containsPosition(position) ? &items_[static_cast<std::size_t>(position - 1)].value : nullptr;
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
    // The item at `position` taken out and added again at the end, under
    // its own key, with `value`: what removeAt and add with keyAt's key do,
    // without looking the key up again.
    bool replaceAndMoveLast(int position, T value) {
        if (!containsPosition(position)) return false;
        const auto at = items_.begin() + static_cast<std::ptrdiff_t>(position - 1);
        std::rotate(at, at + 1, items_.end());
        items_.back().value = std::move(value);
        renumberFrom(static_cast<std::size_t>(position - 1));
        return true;
    }
    bool removeAt(int position) {
        if (!containsPosition(position)) return false;
        const std::size_t at = static_cast<std::size_t>(position - 1);
        // The key stays in the index with no position, so that adding it
        // back (an assignment moves a property to the end) finds its slot
        // again without writing to an index other copies may share.
        if (items_[at].slot >= 0) posOfSlot_[static_cast<std::size_t>(items_[at].slot)] = -1;
        items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(at));
        renumberFrom(at);
        return true;
    }

    void clear() {
        items_.clear();
        posOfSlot_.clear();
        keys_.reset();
    }

    // Takes, for an empty collection, the key index of `other`: a collection
    // filled with the same keys as another then looks each one up instead
    // of indexing it again, and both share one index. Used where many
    // collections of one shape are made (the instances of one object).
    void shareKeysWith(const Collection& other) {
        if (!isEmpty() || &other == this) return;
        keys_ = other.keys_;
        posOfSlot_.assign(keys_ ? keys_->spelling.size() : 0, -1);
    }

    // Room for `count` items, so that filling it up to there allocates once.
    void reserve(int count) {
        if (count > 0) items_.reserve(static_cast<std::size_t>(count));
    }

    int count() const { return static_cast<int>(items_.size()); }
    bool isEmpty() const { return items_.empty(); }

    QStringList keys() const {
        QStringList out;
        out.reserve(count());
        for (const Item& i : items_) out << keyOfSlot(i.slot);
        return out;
    }

    iterator begin() { return iterator(this, items_.begin()); }
    iterator end() { return iterator(this, items_.end()); }
    const_iterator begin() const { return const_iterator(this, items_.begin()); }
    const_iterator end() const { return const_iterator(this, items_.end()); }

private:
    static QString foldWide(const QString& key) {
        QString folded = key.toUpper().toCaseFolded();
        for (const QChar c : folded)
            if (c.unicode() >= 0x80) return folded;
        return folded.toUpper();
    }

    // The keys and the slot each one holds, once for every copy of a
    // collection and every collection that took its index: they share it
    // until one of them adds a key it has never held, or spells a key
    // another way. A slot whose key a collection does not hold has no
    // position there (posOfSlot_ -1).
    //
    // A few keys (a record's fields, a list entry's texts) are looked up by
    // comparing them one by one: that costs less than hashing the key, and
    // a collection made for every row of a list then builds no hash table.
    // Past kLinearKeys the index hashes them.
    static constexpr std::size_t kLinearKeys = 8;
    struct KeyIndex {
        QHash<QString, int> bySlotKey;  // folded key -> slot; empty up to kLinearKeys
        std::vector<QString> folded;    // slot -> folded key
        std::vector<QString> spelling;  // slot -> the key as the caller gave it

        int find(const QString& key) const {
            if (folded.size() <= kLinearKeys) {
                for (std::size_t i = 0; i < folded.size(); ++i)
                    if (folded[i] == key) return static_cast<int>(i);
                return -1;
            }
            const auto it = bySlotKey.constFind(key);
            return it == bySlotKey.constEnd() ? -1 : *it;
        }
        int push(QString foldedKey, const QString& key) {
            const int slot = static_cast<int>(folded.size());
            if (folded.empty()) {
                folded.reserve(4);
                spelling.reserve(4);
            }
            folded.push_back(std::move(foldedKey));
            spelling.push_back(key);
            if (folded.size() == kLinearKeys + 1) {
                bySlotKey.reserve(static_cast<qsizetype>(2 * kLinearKeys));
                for (std::size_t i = 0; i < folded.size(); ++i) bySlotKey.insert(folded[i], static_cast<int>(i));
            } else if (folded.size() > kLinearKeys + 1) {
                bySlotKey.insert(folded.back(), slot);
            }
            return slot;
        }
    };

    const QString& keyOfSlot(int slot) const {
        static const QString none;
        return slot < 0 ? none : keys_->spelling[static_cast<std::size_t>(slot)];
    }

    int slotOf(const QString& folded) const { return keys_ ? keys_->find(folded) : -1; }

    int newSlot(QString folded, const QString& key) {
        if (!keys_) {
            keys_ = std::make_shared<KeyIndex>();
        } else if (keys_->spelling.size() > 2 * items_.size() + 32) {
            // Mostly keys this collection no longer holds (items added and
            // removed under ever new keys): index only the ones it holds.
            reindexHeld();
        } else if (keys_.use_count() > 1) {
            keys_ = std::make_shared<KeyIndex>(*keys_);
        }
        const int slot = keys_->push(std::move(folded), key);
        if (posOfSlot_.empty()) posOfSlot_.reserve(4);
        posOfSlot_.push_back(-1);
        return slot;
    }

    // A key held again under another spelling ("nif" where "NIF" was):
    // this collection's copy of the index takes the new one.
    void respell(int slot, const QString& key) {
        if (keys_.use_count() > 1) keys_ = std::make_shared<KeyIndex>(*keys_);
        keys_->spelling[static_cast<std::size_t>(slot)] = key;
    }

    void reindexHeld() {
        auto fresh = std::make_shared<KeyIndex>();
        posOfSlot_.clear();
        for (std::size_t i = 0; i < items_.size(); ++i) {
            Item& item = items_[i];
            if (item.slot < 0) continue;
            const std::size_t old = static_cast<std::size_t>(item.slot);
            item.slot = fresh->push(keys_->folded[old], keys_->spelling[old]);
            posOfSlot_.push_back(static_cast<int>(i));
        }
        keys_ = std::move(fresh);
    }

    // The items from `from` on have moved: their slots learn their new
    // positions (plain integers; the shared index is not touched).
    void renumberFrom(std::size_t from) {
        for (std::size_t i = from; i < items_.size(); ++i)
            if (items_[i].slot >= 0) posOfSlot_[static_cast<std::size_t>(items_[i].slot)] = static_cast<int>(i);
    }

    std::vector<Item> items_;
    std::vector<int> posOfSlot_;      // slot -> 0-based position; -1 when this collection does not hold it
    std::shared_ptr<KeyIndex> keys_;  // shared between copies; written only when not shared
};

}  // namespace platform
