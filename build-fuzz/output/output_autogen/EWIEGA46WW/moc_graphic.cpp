/****************************************************************************
** Meta object code from reading C++ file 'graphic.h'
**
** Created by: The Qt Meta Object Compiler version 68 (Qt 6.4.2)
**
** WARNING! All changes made in this file will be lost!
*****************************************************************************/

#include <memory>
#include "../../../../output/graphic.h"
#include <QtCore/qmetatype.h>
#if !defined(Q_MOC_OUTPUT_REVISION)
#error "The header file 'graphic.h' doesn't include <QObject>."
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
// Holds the class and slot names for lookup. offsetsAndSizes keeps an offset and size pair for
// each of the three strings, hence 6. The char arrays hold the strings back to back with their
// NULs, so each array is one longer than its text: 9+1=10, 16+1=17, 0+1=1.
struct qt_meta_stringdata_TConvert2_t {
    uint offsetsAndSizes[6];
    char stringdata0[10];
    char stringdata1[17];
    char stringdata2[1];
};
// Adding sizeof offsetsAndSizes makes each offset count from the start of that array into the
// characters after it. For example, "MakeGraphicClick" starts 10 characters in, just past
// "TConvert2" and its NUL.
#define QT_MOC_LITERAL(ofs, len) \
    uint(sizeof(qt_meta_stringdata_TConvert2_t::offsetsAndSizes) + ofs), len 
Q_CONSTINIT static const qt_meta_stringdata_TConvert2_t qt_meta_stringdata_TConvert2 = {
    {
        QT_MOC_LITERAL(0, 9),  // "TConvert2"
        QT_MOC_LITERAL(10, 16),  // "MakeGraphicClick"
        QT_MOC_LITERAL(27, 0)   // ""
    },
    "TConvert2",
    "MakeGraphicClick",
    ""
};
#undef QT_MOC_LITERAL
} // unnamed namespace

// The header takes 14 ints (1+1+2+2+2+2+2+1+1), so the methods entry "1, 14" means one method
// whose row starts at index 14. That row names string 1 and uses string 2, the empty one, as its
// tag. Its parameters start at index 20, which is 14 plus the row's 6 ints. Index 20 holds Void,
// the return type of a slot with no arguments.
Q_CONSTINIT static const uint qt_meta_data_TConvert2[] = {

 // content:
      10,       // revision
       0,       // classname
       0,    0, // classinfo
       1,   14, // methods
       0,    0, // properties
       0,    0, // enums/sets
       0,    0, // constructors
       0,       // flags
       0,       // signalCount

 // slots: name, argc, parameters, tag, flags, initial metatype offsets
       1,    0,   20,    2, 0x0a,    1 /* Public */,

 // slots: parameters
    QMetaType::Void,

       0        // eod
};

// Links to QDialog's meta-object, so names and method indices not found in TConvert2's tables are
// looked up in QDialog and its bases.
Q_CONSTINIT const QMetaObject TConvert2::staticMetaObject = { {
    QMetaObject::SuperData::link<QDialog::staticMetaObject>(),
    qt_meta_stringdata_TConvert2.offsetsAndSizes,
    qt_meta_data_TConvert2,
    qt_static_metacall,
    nullptr,
    qt_incomplete_metaTypeArray<qt_meta_stringdata_TConvert2_t,
        // Q_OBJECT / Q_GADGET
        QtPrivate::TypeAndForceComplete<TConvert2, std::true_type>,
        // method 'MakeGraphicClick'
        QtPrivate::TypeAndForceComplete<void, std::false_type>
    >,
    nullptr
} };

// Acts only on InvokeMetaMethod. _id is already relative to this class, so 0 is MakeGraphicClick
// and any other id does nothing. _a is not read because the slot takes no arguments and returns
// nothing.
void TConvert2::qt_static_metacall(QObject *_o, QMetaObject::Call _c, int _id, void **_a)
{
    if (_c == QMetaObject::InvokeMetaMethod) {
        auto *_t = static_cast<TConvert2 *>(_o);
        (void)_t;
        switch (_id) {
        case 0: _t->MakeGraphicClick(); break;
        default: ;
        }
    }
    (void)_a;
}

// Gives the dynamic meta-object when one is installed on the object's private data, and the static
// one otherwise.
const QMetaObject *TConvert2::metaObject() const
{
    return QObject::d_ptr->metaObject ? QObject::d_ptr->dynamicMetaObject() : &staticMetaObject;
}

// Answers a cast by class name. "TConvert2" (stringdata0) returns this object, and any other name
// goes on to QDialog, so casts to base class names succeed further up the chain. A null name gives
// nullptr.
void *TConvert2::qt_metacast(const char *_clname)
{
    if (!_clname) return nullptr;
    if (!strcmp(_clname, qt_meta_stringdata_TConvert2.stringdata0))
        return static_cast<void*>(this);
    return QDialog::qt_metacast(_clname);
}

int TConvert2::qt_metacall(QMetaObject::Call _c, int _id, void **_a)
{
    // QDialog first handles the ids of its own methods and its bases' methods, then returns the id
    // minus that count. A negative result means the call was already handled there.
    _id = QDialog::qt_metacall(_c, _id, _a);
    if (_id < 0)
        return _id;
    if (_c == QMetaObject::InvokeMetaMethod) {
        if (_id < 1)
            qt_static_metacall(this, _c, _id, _a);
        // Subtracting this class's one method passes a subclass an id that counts from its own
        // first method.
        _id -= 1;
    } else if (_c == QMetaObject::RegisterMethodArgumentMetaType) {
        // The only method takes no arguments, so an empty QMetaType is registered for it.
        if (_id < 1)
            *reinterpret_cast<QMetaType *>(_a[0]) = QMetaType();
        _id -= 1;
    }
    return _id;
}
QT_WARNING_POP
QT_END_MOC_NAMESPACE
