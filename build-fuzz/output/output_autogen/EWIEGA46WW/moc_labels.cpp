/****************************************************************************
** Meta object code from reading C++ file 'labels.h'
**
** Created by: The Qt Meta Object Compiler version 68 (Qt 6.4.2)
**
** WARNING! All changes made in this file will be lost!
*****************************************************************************/

#include <memory>
#include "../../../../output/labels.h"
#include <QtCore/qmetatype.h>
#if !defined(Q_MOC_OUTPUT_REVISION)
#error "The header file 'labels.h' doesn't include <QObject>."
#elif Q_MOC_OUTPUT_REVISION != 68
#error "This file was generated using the moc from 6.4.2. It"
#error "cannot be used with the include files from this version of Qt."
#error "(The moc has changed too much.)"
#endif

#ifndef Q_CONSTINIT
#define Q_CONSTINIT
#endif

QT_BEGIN_MOC_NAMESPACE
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
namespace {
// Eight offsets and sizes cover the four names. The char arrays are each one longer than their
// text for the NUL: 6+1=7 for "TForm3", 16+1=17 for "PrintLabelsClick", 0+1=1 for the empty tag,
// and 15+1=16 for "ExitLabelsClick".
struct qt_meta_stringdata_TForm3_t {
    uint offsetsAndSizes[8];
    char stringdata0[7];
    char stringdata1[17];
    char stringdata2[1];
    char stringdata3[16];
};
// Offsets count from the start of offsetsAndSizes into the packed characters. For example,
// "ExitLabelsClick" sits at 25: "TForm3" takes 7 with its NUL, "PrintLabelsClick" 17 more to 24,
// and the empty string 1 more to 25.
#define QT_MOC_LITERAL(ofs, len) \
    uint(sizeof(qt_meta_stringdata_TForm3_t::offsetsAndSizes) + ofs), len 
Q_CONSTINIT static const qt_meta_stringdata_TForm3_t qt_meta_stringdata_TForm3 = {
    {
        QT_MOC_LITERAL(0, 6),  // "TForm3"
        QT_MOC_LITERAL(7, 16),  // "PrintLabelsClick"
        QT_MOC_LITERAL(24, 0),  // ""
        QT_MOC_LITERAL(25, 15)   // "ExitLabelsClick"
    },
    "TForm3",
    "PrintLabelsClick",
    "",
    "ExitLabelsClick"
};
#undef QT_MOC_LITERAL
} // unnamed namespace

// After the 14-int header, "2, 14" gives two slots with rows starting at index 14. Each row is 6
// ints long, so the parameter lists start at 14+2×6=26 for the first slot and 27 for the second.
// Each list holds just Void, because neither slot takes arguments. Both rows use string 2, the
// empty one, as their tag.
Q_CONSTINIT static const uint qt_meta_data_TForm3[] = {

 // content:
      10,       // revision
       0,       // classname
       0,    0, // classinfo
       2,   14, // methods
       0,    0, // properties
       0,    0, // enums/sets
       0,    0, // constructors
       0,       // flags
       0,       // signalCount

 // slots: name, argc, parameters, tag, flags, initial metatype offsets
       1,    0,   26,    2, 0x0a,    1 /* Public */,
       3,    0,   27,    2, 0x0a,    2 /* Public */,

 // slots: parameters
    QMetaType::Void,
    QMetaType::Void,

       0        // eod
};

// Chains to QDialog's meta-object, so anything not found among TForm3's two slots is looked up in
// QDialog and its bases.
Q_CONSTINIT const QMetaObject TForm3::staticMetaObject = { {
    QMetaObject::SuperData::link<QDialog::staticMetaObject>(),
    qt_meta_stringdata_TForm3.offsetsAndSizes,
    qt_meta_data_TForm3,
    qt_static_metacall,
    nullptr,
    qt_incomplete_metaTypeArray<qt_meta_stringdata_TForm3_t,
        // Q_OBJECT / Q_GADGET
        QtPrivate::TypeAndForceComplete<TForm3, std::true_type>,
        // method 'PrintLabelsClick'
        QtPrivate::TypeAndForceComplete<void, std::false_type>,
        // method 'ExitLabelsClick'
        QtPrivate::TypeAndForceComplete<void, std::false_type>
    >,
    nullptr
} };

// Dispatches invocations only, by the id relative to this class: 0 prints and 1 exits, in the
// order of the slot rows above. Ids past 1 and other call kinds do nothing.
void TForm3::qt_static_metacall(QObject *_o, QMetaObject::Call _c, int _id, void **_a)
{
    if (_c == QMetaObject::InvokeMetaMethod) {
        auto *_t = static_cast<TForm3 *>(_o);
        (void)_t;
        switch (_id) {
        case 0: _t->PrintLabelsClick(); break;
        case 1: _t->ExitLabelsClick(); break;
        default: ;
        }
    }
    (void)_a;
}

// Prefers a dynamic meta-object installed on the object, and falls back to the static one.
const QMetaObject *TForm3::metaObject() const
{
    return QObject::d_ptr->metaObject ? QObject::d_ptr->dynamicMetaObject() : &staticMetaObject;
}

// A match on "TForm3" returns this object. Other names defer to QDialog, and a null name yields
// nullptr.
void *TForm3::qt_metacast(const char *_clname)
{
    if (!_clname) return nullptr;
    if (!strcmp(_clname, qt_meta_stringdata_TForm3.stringdata0))
        return static_cast<void*>(this);
    return QDialog::qt_metacast(_clname);
}

int TForm3::qt_metacall(QMetaObject::Call _c, int _id, void **_a)
{
    // QDialog consumes ids for its own methods and returns what remains relative to TForm3. Below
    // zero means the call was handled there.
    _id = QDialog::qt_metacall(_c, _id, _a);
    if (_id < 0)
        return _id;
    if (_c == QMetaObject::InvokeMetaMethod) {
        if (_id < 2)
            qt_static_metacall(this, _c, _id, _a);
        // Two methods are subtracted here. For example, an id of 3 arriving at this point is left
        // as 1 for a subclass's second method.
        _id -= 2;
    } else if (_c == QMetaObject::RegisterMethodArgumentMetaType) {
        // Neither slot has arguments, so an empty QMetaType is written for any id of this class.
        if (_id < 2)
            *reinterpret_cast<QMetaType *>(_a[0]) = QMetaType();
        _id -= 2;
    }
    return _id;
}
QT_WARNING_POP
QT_END_MOC_NAMESPACE
