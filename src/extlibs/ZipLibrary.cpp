/*
 * Resolves the libzip functions by name at run time and hands them out as one table. The first
 * call does the loading, and later calls return the same result, including a failure, which is not
 * tried again. Callers get either a table with every pointer set or null, so one null test covers
 * all the functions.
 */
#include "extlibs/ZipLibrary.h"

#include "common/platform/OnDemandLibrary.h"

#include <type_traits>

namespace platform {

const ZipLibrary* zipLibrary() {
    // Declared before the table because the table's initializer looks its symbols up through it.
    // Static locals are initialized once, even when several threads make the first call.
    static const OnDemandLibrary library(QStringLiteral("zip"), 4);
    static const ZipLibrary functions = [] {
        ZipLibrary z;
        // The function type is derived from the member being filled, so each pointer gets its
        // exact libzip signature without a cast.
        const auto load = [](auto& function, const char* symbol) {
            function = library.function<std::remove_pointer_t<std::remove_reference_t<decltype(function)>>>(symbol);
        };
        load(z.open, "zip_open");
        load(z.close, "zip_close");
        load(z.discard, "zip_discard");
        load(z.set_default_password, "zip_set_default_password");
        load(z.get_num_entries, "zip_get_num_entries");
        load(z.get_name, "zip_get_name");
        load(z.stat_init, "zip_stat_init");
        load(z.stat_index, "zip_stat_index");
        load(z.fopen_index, "zip_fopen_index");
        load(z.fread, "zip_fread");
        load(z.fclose, "zip_fclose");
        load(z.file_get_external_attributes, "zip_file_get_external_attributes");
        load(z.source_file, "zip_source_file");
        load(z.source_free, "zip_source_free");
        load(z.file_add, "zip_file_add");
        load(z.set_file_compression, "zip_set_file_compression");
        load(z.file_set_encryption, "zip_file_set_encryption");
        return z;
    }();
    // A function added to the table must be added here too, or callers could meet a null pointer.
    static const bool complete = functions.open && functions.close && functions.discard &&
                                 functions.set_default_password && functions.get_num_entries && functions.get_name &&
                                 functions.stat_init && functions.stat_index && functions.fopen_index &&
                                 functions.fread && functions.fclose && functions.file_get_external_attributes &&
                                 functions.source_file && functions.source_free && functions.file_add &&
                                 functions.set_file_compression && functions.file_set_encryption;
    return complete ? &functions : nullptr;
}

}  // namespace platform
