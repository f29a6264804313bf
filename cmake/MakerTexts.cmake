# The maker's texts: who ships the program sets them when configuring, e.g.
#   cmake -DTYVOLAN_MAKER_AUTHOR="Автор: ..." ...
# They reach the windows through the generated header resources/maker.h and
# the Windows version information through the resource script. The defaults
# name nobody. Included by every folder that uses the functions below.

set(TYVOLAN_MAKER_AUTHOR "Автор: не вказано"
    CACHE STRING "About window: the author line")
set(TYVOLAN_MAKER_MESSENGER_1 "Месенджер: не вказано"
    CACHE STRING "About window: the first contact line (a messenger number)")
set(TYVOLAN_MAKER_MESSENGER_2 "Месенджер: не вказано"
    CACHE STRING "About window: the second contact line (a messenger number)")
set(TYVOLAN_MAKER_EMAIL "Ел. пошта: не вказано"
    CACHE STRING "About window: the e-mail line")
set(TYVOLAN_MAKER_PHONE "Телефон: не вказано"
    CACHE STRING "About window: the telephone line")
set(TYVOLAN_MAKER_NOTICE "Тиволан для Супер Лото ®, версія ${PROJECT_VERSION}"
    CACHE STRING "Status bar of both windows: the maker's notice")
set(TYVOLAN_MAKER_COMPANY "Автори Тиволана"
    CACHE STRING "Version information: company name; also the package's vendor")
set(TYVOLAN_MAKER_COPYRIGHT "© Автори Тиволана"
    CACHE STRING "Version information: copyright notice")
set(TYVOLAN_MAKER_TRADEMARKS "Усі торговельні марки належать їхнім власникам."
    CACHE STRING "Version information: trademarks notice")
set(TYVOLAN_MAKER_INTERNAL_NAME "Тиволан"
    CACHE STRING "Version information: internal name")
# The default is a well-formed address, which Debian's checker accepts, under
# the top-level domain .invalid, which is reserved for names that reach nobody.
set(TYVOLAN_PACKAGE_CONTACT "packages@tyvolan.invalid"
    CACHE STRING "Debian package: e-mail address in the Maintainer field and the changelog, after the company name")

# Each text: the suffix of its TYVOLAN_MAKER_ variable and its name in C++.
set(TYVOLAN_MAKER_TEXTS
    AUTHOR Author
    MESSENGER_1 Messenger1
    MESSENGER_2 Messenger2
    EMAIL Email
    PHONE Phone
    NOTICE Notice
    COMPANY Company
    COPYRIGHT Copyright
    TRADEMARKS Trademarks
    INTERNAL_NAME InternalName)

# A C++ narrow string literal holding the bytes of `value`. Everything but
# plain printable ASCII is written as an octal escape, so the literal means
# the same UTF-8 bytes whatever source character set a compiler assumes.
function(tyvolan_cxx_string_literal out value)
    string(HEX "${value}" hex)
    string(LENGTH "${hex}" length)
    set(literal "\"")
    set(position 0)
    while(position LESS length)
        string(SUBSTRING "${hex}" ${position} 2 byte)
        math(EXPR code "0x${byte}")
        # Quote, backslash and question mark (trigraphs) are escaped too.
        if(code LESS 32 OR code GREATER 126 OR code EQUAL 34 OR code EQUAL 92 OR code EQUAL 63)
            math(EXPR high "${code} / 64")
            math(EXPR middle "(${code} / 8) % 8")
            math(EXPR low "${code} % 8")
            string(APPEND literal "\\${high}${middle}${low}")
        else()
            string(ASCII ${code} character)
            string(APPEND literal "${character}")
        endif()
        math(EXPR position "${position} + 2")
    endwhile()
    string(APPEND literal "\"")
    set(${out} "${literal}" PARENT_SCOPE)
endfunction()

# A resource-script string literal for `value`, for a script read as UTF-8
# (#pragma code_page(65001)): quotes are doubled, backslashes and line breaks
# escaped.
function(tyvolan_rc_string_literal out value)
    string(REPLACE "\\" "\\\\" escaped "${value}")
    string(REPLACE "\"" "\"\"" escaped "${escaped}")
    string(REPLACE "\n" "\\n" escaped "${escaped}")
    string(REPLACE "\r" "\\r" escaped "${escaped}")
    string(REPLACE "\t" "\\t" escaped "${escaped}")
    set(${out} "\"${escaped}\"" PARENT_SCOPE)
endfunction()

# `value` as XML character data or attribute text.
function(tyvolan_xml_text out value)
    string(REPLACE "&" "&amp;" escaped "${value}")
    string(REPLACE "<" "&lt;" escaped "${escaped}")
    string(REPLACE ">" "&gt;" escaped "${escaped}")
    string(REPLACE "\"" "&quot;" escaped "${escaped}")
    set(${out} "${escaped}" PARENT_SCOPE)
endfunction()

# Writes the header resources/maker.h under `include_dir` from the
# TYVOLAN_MAKER_ variables as the caller sees them.
function(tyvolan_write_maker_header include_dir)
    set(TYVOLAN_MAKER_CONSTANTS "")
    set(texts ${TYVOLAN_MAKER_TEXTS})
    while(texts)
        list(POP_FRONT texts suffix name)
        tyvolan_cxx_string_literal(literal "${TYVOLAN_MAKER_${suffix}}")
        string(APPEND TYVOLAN_MAKER_CONSTANTS "inline constexpr char ${name}[] = ${literal};\n")
    endwhile()
    configure_file("${PROJECT_SOURCE_DIR}/resources/maker.h.in"
        "${include_dir}/resources/maker.h" @ONLY)
endfunction()

# Writes the resource script `rc_file` (icon, version information, manifest)
# from the TYVOLAN_MAKER_ variables as the caller sees them.
function(tyvolan_write_resource_script rc_file)
    tyvolan_rc_string_literal(TYVOLAN_RC_ICON "${PROJECT_SOURCE_DIR}/resources/icons/tyvolan.ico")
    tyvolan_rc_string_literal(TYVOLAN_RC_MANIFEST "${PROJECT_SOURCE_DIR}/resources/tyvolan.manifest")
    foreach(suffix COMPANY COPYRIGHT TRADEMARKS INTERNAL_NAME)
        tyvolan_rc_string_literal(TYVOLAN_RC_${suffix} "${TYVOLAN_MAKER_${suffix}}")
    endforeach()
    configure_file("${PROJECT_SOURCE_DIR}/resources/tyvolan.rc.in" "${rc_file}" @ONLY)
endfunction()

# Writes the AppStream metadata `metainfo_file` from its template, naming the
# company as the developer.
function(tyvolan_write_metainfo metainfo_file)
    tyvolan_xml_text(TYVOLAN_XML_DEVELOPER "${TYVOLAN_MAKER_COMPANY}")
    tyvolan_xml_text(TYVOLAN_XML_SCREENSHOT "${TYVOLAN_SCREENSHOT_URL}")
    configure_file("${PROJECT_SOURCE_DIR}/resources/linux/org.tyvolan.Tyvolan.metainfo.xml.in"
        "${metainfo_file}" @ONLY)
endfunction()
