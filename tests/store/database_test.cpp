#include "app/copy_command.h"
#include "exchange/import.h"
#include "store/database.h"
#include "store/name_order.h"
#include "store/schema.h"
#include "store/statements.h"
#include "store/store_error.h"
#include "store/write_transaction.h"
#include "support/bad_books.h"
#include "support/scripted_dialogs.h"
#include "support/temp_book.h"
#include "window/book_opening.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextStream>
#include <sys/stat.h>
#include <unistd.h>

namespace ravelbook {
namespace {

using testing::TempBook;

// Statements on the server give up after a second, not the program's own limit.
class ShortStatementLimit {
public:
    ShortStatementLimit() { qputenv("PGOPTIONS", "-c statement_timeout=1000"); }
    ~ShortStatementLimit() { qunsetenv("PGOPTIONS"); }
};

int copyBook(const QString& from, const QString& to, QString* said = nullptr) {
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    const int status = runCopyCommand({from, to, false}, outStream, errStream);
    if (said)
        *said = out + err;
    return status;
}

QStringList columnsOf(const TempBook& book, const QString& table) {
    QStringList names;
    for (const QVariant& v :
         book.column(QStringLiteral("SELECT name FROM pragma_table_info(?)"), {table}))
        names << v.toString();
    return names;
}

TEST(Database, MissingFileIsCreatedWithTheThreeTables) {
    SKIP_ON_SERVER();
    TempBook book;
    const QString nested = QDir(book.folder()).filePath(QStringLiteral("deep/er/book.db"));
    { Database db(nested); }
    ASSERT_TRUE(QFileInfo::exists(nested));
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(nested).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat(QFile::encodeName(QFileInfo(nested).absolutePath()).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);

    // What a start killed while making a book left behind goes with the next one made.
    const QDir folder(book.folder());
    for (const char* left : {".ravelbook-new-aB3dE9", ".ravelbook-new-aB3dE9-journal"}) {
        QFile(folder.filePath(left)).open(QIODevice::WriteOnly);
        QFile::setPermissions(folder.filePath(left), QFile::ReadOwner | QFile::WriteOwner);
    }
    { Database db(folder.filePath("other.db")); }
    EXPECT_EQ(folder.entryList(QDir::Files | QDir::Hidden), QStringList{"other.db"});

    TempBook created;
    created.create();
    QStringList addressColumns{"Name",    "Address", "City State Zip", "Country",
                               "Contact", "Phone",   "Notes"};
    for (int k = 0; k < 18; ++k)
        addressColumns << QString::number(k);
    EXPECT_EQ(columnsOf(created, QStringLiteral("Addresses")), addressColumns);
    EXPECT_EQ(columnsOf(created, QStringLiteral("Return Addresses")),
              (QStringList{"Name", "Address", "City State Zip"}));
    EXPECT_EQ(columnsOf(created, QStringLiteral("Ini")), QStringList{"VerticalAdjustment"});
    EXPECT_EQ(created.column(QStringLiteral("SELECT VerticalAdjustment FROM Ini")),
              QVariantList{0});
    EXPECT_EQ(created.value(QStringLiteral("SELECT count(*) FROM \"Return Addresses\"")).toInt(),
              1);
    EXPECT_EQ(created.value(QStringLiteral("SELECT count(*) FROM Addresses")).toInt(), 0);
}

TEST(Database, ExistingBookIsOpenedUnchanged) {
    SKIP_ON_SERVER();
    TempBook book;
    book.create();
    book.exec(QStringLiteral("INSERT INTO Addresses (Name) VALUES ('Smith, John')"));
    const QByteArray before = book.bytes();
    { Database db(book.path()); }
    EXPECT_EQ(book.bytes(), before);
}

TEST(Database, TableNamesMatchWithoutRegardToCase) {
    SKIP_ON_SERVER();
    TempBook book;
    book.exec(QStringLiteral("CREATE TABLE ADDRESSES (name TEXT, Address, \"City State Zip\", "
                             "Country, Contact, Phone, Notes, [0],[1],[2],[3],[4],[5],[6],[7],[8],"
                             "[9],[10],[11],[12],[13],[14],[15],[16],[17], Extra)"));
    book.exec(
        QStringLiteral("CREATE TABLE \"return addresses\" (Name, Address, \"City State Zip\")"));
    book.exec(QStringLiteral("CREATE TABLE ini (VerticalAdjustment)"));
    Database db(book.path());
    EXPECT_EQ(db.tableName(QStringLiteral("Addresses")), QStringLiteral("ADDRESSES"));
}

TEST(Database, FileThatIsNoAddressBookIsReportedAndLeftAlone) {
    SKIP_ON_SERVER();
    for (const testing::BadBook& c : testing::badBooks()) {
        SCOPED_TRACE(c.what);
        TempBook book;
        c.make(book);
        const QByteArray before = book.bytes();
        try {
            Database db(book.path());
            ADD_FAILURE() << "opened";
        } catch (const StoreError& error) {
            EXPECT_TRUE(error.message().contains(book.path())) << error.what();
            EXPECT_TRUE(error.message().contains(QLatin1String(c.reason))) << error.what();
        }
        EXPECT_EQ(book.bytes(), before);
        EXPECT_FALSE(QFileInfo::exists(book.path() + QStringLiteral("-journal")));
    }
}

TEST(Database, BookLockedByAnotherProgramIsReportedAsSuch) {
    SKIP_ON_SERVER();
    TempBook book;
    book.create();
    book.lock();
    try {
        book.open();
        ADD_FAILURE() << "opened";
    } catch (const StoreError& error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("another program is using")))
            << error.what();
    }
    book.unlock();
    EXPECT_NO_THROW(Database db(book.path()));
}

TEST(Database, RefusedStatementThrowsStoreError) {
    SKIP_ON_SERVER();
    TempBook book;
    book.create();
    Database db(book.path());
    EXPECT_THROW(db.run(QStringLiteral("SELECT * FROM Nowhere")), StoreError);
    // Handed on for reading, the book is not written.
    const Database& reading = db;
    for (const char* writing : {"DELETE FROM \"Return Addresses\"",
                                "WITH x AS (SELECT 1) DELETE FROM \"Return Addresses\"",
                                "PRAGMA wal_checkpoint", "PRAGMA user_version = 9"})
        EXPECT_THROW(reading.run(QString::fromLatin1(writing)), StoreError) << writing;
    EXPECT_NO_THROW(reading.run(QStringLiteral("PRAGMA table_info(\"Addresses\")")));
    EXPECT_EQ(book.value(QStringLiteral("SELECT count(*) FROM \"Return Addresses\"")).toInt(), 1);
    QFile::remove(book.path());
    EXPECT_THROW(db.runDirect({QStringLiteral("SELECT 1"), {}}), StoreError);
}

TEST(Database, PasswordInAServerAddressIsRefusedAndNeverShown) {
    for (const QString& uri : {QStringLiteral("postgresql://jo:hunter2@localhost/book"),
                               QStringLiteral("postgresql://localhost/book?password=hunter2"),
                               QStringLiteral("postgresql://jo:hunter2@localhost:port/book"),
                               QStringLiteral("postgresql://jo:hunter2%zz@localhost/book")}) {
        try {
            Database db(uri);
            ADD_FAILURE() << "opened";
        } catch (const StoreError& error) {
            EXPECT_FALSE(error.message().contains(QStringLiteral("hunter2"))) << error.what();
            EXPECT_TRUE(error.message().contains(QStringLiteral("***"))) << error.what();
        }
    }
}

// Another writer of the book (an import or a copy) is under way: one more
// can't read the book as it was before and write the same records again.
TEST(Database, ImportOrCopyWhileAnotherWritesTheBookWritesNothing) {
    const ShortStatementLimit limit;
    TempBook book;
    book.create();
    TempBook source;
    source.create();
    source.addPerson({QStringLiteral("Smith, Jo"), QStringLiteral("1 Main")});
    const auto first = book.open();
    {
        WriteTransaction writing(*first);
        first->run(
            QStringLiteral("INSERT INTO \"Addresses\" (\"Name\", \"Address\") VALUES (?, ?)"),
            {QStringLiteral("Smith, Jo"), QStringLiteral("1 Main")});
        exchange::ImportPlan plan;
        AddressRecord record;
        record[Field::Name] = QStringLiteral("Smith, Jo");
        record[Field::Address] = QStringLiteral("1 Main");
        plan.records.push_back(record);
        const auto second = book.open();
        EXPECT_THROW(exchange::runImport(*second, plan, {}), StoreError);
        QString said;
        EXPECT_EQ(copyBook(source.path(), book.path(), &said), 1);
        EXPECT_TRUE(said.contains(QStringLiteral("try again"))) << said.toStdString();
        writing.commit();
    }
    EXPECT_EQ(book.value(QStringLiteral("SELECT count(*) FROM Addresses")).toInt(), 1);
}

TEST(Database, CopyThatFailsAtTheEndLeavesNothingOfItInTheBook) {
    SKIP_ON_SERVER();
    TempBook source;
    source.create();
    source.addPerson({QStringLiteral("Smith, Jo"), QStringLiteral("1 Main")});
    TempBook book;
    book.create();
    // The return addresses, copied last, are refused.
    book.exec(QStringLiteral("CREATE TRIGGER refused BEFORE INSERT ON \"Return Addresses\" "
                             "BEGIN SELECT RAISE(ABORT, 'no more'); END"));
    const QByteArray before = book.bytes();
    QString said;
    EXPECT_EQ(copyBook(source.path(), book.path(), &said), 1) << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("no more"))) << said.toStdString();
    EXPECT_EQ(book.value(QStringLiteral("SELECT count(*) FROM Addresses")).toInt(), 0);
    EXPECT_EQ(book.bytes(), before);
}

TEST(Database, TextWithTheCharacterNulIsCopiedToEveryEngine) {
    TempBook book;
    book.create();
    const QString name = QStringLiteral("Smith,") + QChar(0) + QStringLiteral(" Jo");
    const QString file = book.folder() + QStringLiteral("/from.db");
    Database(file).run(QStringLiteral("INSERT INTO \"Addresses\" (\"Name\") VALUES (?)"), {name});
    QString said;
    EXPECT_EQ(copyBook(file, book.path(), &said), 0) << said.toStdString();
    // A server's text can't hold it: there it is left out.
    EXPECT_EQ(book.value(QStringLiteral("SELECT Name FROM Addresses")).toString(),
              testing::onServer() ? QStringLiteral("Smith, Jo") : name);
}

TEST(Database, BookIsNotCopiedIntoItselfUnderAnotherName) {
    TempBook book;
    book.create();
    book.addPerson({QStringLiteral("Smith, Jo")});
    QStringList others;
    if (testing::onServer()) {
        others << book.path() + QStringLiteral("&application_name=another");
    } else {
        others << book.folder() + QStringLiteral("/link.db")
               << book.folder() + QStringLiteral("/hard.db");
        ASSERT_EQ(::symlink(QFile::encodeName(book.path()).constData(),
                            QFile::encodeName(others[0]).constData()),
                  0);
        ASSERT_EQ(::link(QFile::encodeName(book.path()).constData(),
                         QFile::encodeName(others[1]).constData()),
                  0);
    }
    for (const QString& other : others) {
        QString said;
        EXPECT_EQ(copyBook(book.path(), other, &said), 1) << other.toStdString();
        EXPECT_TRUE(said.contains(QStringLiteral("into itself"))) << said.toStdString();
    }
    EXPECT_EQ(book.value(QStringLiteral("SELECT count(*) FROM Addresses")).toInt(), 1);
}

// Names sort by one rule on every engine (A to Z folded, bytes otherwise) and
// are found as typed, apostrophes and all.
TEST(Database, NamesSortAndAreFoundAlikeOnEveryEngine) {
    TempBook book;
    book.create();
    for (const char* name :
         {"東京, 太郎", "Smith, John", "o'neil, Sam", "Ábel, Ann", "Zoë", "adams, amy",
          "O'Brien, Pat", "Adams, Zoe", "\xF0\x9D\x94\x84lpha", "\xEF\xBC\xA1lpha", "SMITH, JOHN"})
        book.addPerson({QString::fromUtf8(name)});
    const auto db = book.open();
    QStringList names;
    QSqlQuery query = db->run(sql::selectNamedAddresses(db->dialect()));
    while (query.next())
        names << query.value(0).toString();
    // Above U+FFFF by code point, as UTF-8 sorts, not by UTF-16 unit.
    EXPECT_EQ(names, QString::fromUtf8("adams, amy|Adams, Zoe|O'Brien, Pat|o'neil, Sam|SMITH, "
                                       "JOHN|Smith, John|Zoë|Ábel, Ann|東京, 太郎|\xEF\xBC\xA1lpha|"
                                       "\xF0\x9D\x94\x84lpha")
                         .split('|'));
    // The window places a saved name by the same rule, without reading the list again.
    for (int i = 1; i < names.size(); ++i)
        EXPECT_TRUE(comesBeforeInNameList(names[i - 1], 0, names[i], 0)) << names[i].toStdString();
    for (const QString& name : names) {
        QSqlQuery found = db->run(sql::selectAddressesNamed(name));
        EXPECT_TRUE(found.next()) << name.toStdString();
    }
}

// A server database: made a book when empty, refused untouched when it holds
// something else; passwords asked for, an unreachable server reported in time;
// a book copied to the server and back comes back the same.
TEST(ServerBook, OpeningRefusalsPasswordsAndCopies) {
    if (!testing::onServer())
        GTEST_SKIP() << "a server book only";
    TempBook foreign;
    foreign.exec(QStringLiteral("CREATE TABLE people (name text)"));
    try {
        Database refused(foreign.path());
        ADD_FAILURE() << "a foreign database was opened";
    } catch (const StoreError& error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("not a Ravelbook address book")));
    }
    EXPECT_EQ(foreign
                  .value(QStringLiteral("SELECT count(*) FROM information_schema.tables "
                                        "WHERE table_schema = 'public'"))
                  .toInt(),
              1);
    TempBook empty;
    EXPECT_THROW(Database(empty.path(), Database::Access::ReadOnly), StoreError);
    bool asked = false;
    Database::Opening declined;
    declined.askToMakeBook = [&asked](const QString&) { return !(asked = true); };
    EXPECT_THROW(Database(empty.path(), declined), StoreError);
    EXPECT_TRUE(asked);

    QString withPassword = empty.path();
    withPassword.replace(QStringLiteral("user=ravelbook"),
                         QStringLiteral("user=ravelbook_password"));
    try {
        Database noPassword(withPassword);
        ADD_FAILURE() << "opened without its password";
    } catch (const StoreError& error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("~/.pgpass")));
    }
    QStringList answers{QStringLiteral("wrong"), QStringLiteral("right horse")};
    Database::Opening typed;
    typed.askPassword = [&answers](const Database::PasswordRequest& request) {
        EXPECT_EQ(request.refusedBefore, answers.size() == 1);
        return std::optional<QString>(answers.takeFirst());
    };
    // The password typed is kept, while its book is open, where core dumps don't go.
    const auto leftOutOfDumps = [] {
        QFile maps(QStringLiteral("/proc/self/smaps"));
        if (!maps.open(QIODevice::ReadOnly))
            return -1;
        static const QRegularExpression flag(QStringLiteral("^VmFlags:.*\\bdd\\b"),
                                             QRegularExpression::MultilineOption);
        return int(QString::fromLatin1(maps.readAll()).count(flag));
    };
    const int dumpless = leftOutOfDumps();
    {
        const Database typedIn(withPassword, typed);
        EXPECT_EQ(leftOutOfDumps(), dumpless + 1);
        // A background sync opens it again on a connection of its own, unasked.
        const Database again(withPassword, typedIn.reopening(Database::Access::ReadOnly));
        EXPECT_TRUE(again.isServer());
    }
    EXPECT_EQ(leftOutOfDumps(), dumpless);
    EXPECT_TRUE(answers.isEmpty());
    // The window asks once for a book it checks and then opens, and again at
    // the next opening: a password is not kept once its book has closed.
    testing::ScriptedDialogs dialogs;
    dialogs.passwordAnswers.assign(4, QStringLiteral("right horse"));
    { const Database checked(withPassword, windowOpening(dialogs, PasswordUse::HandOver)); }
    { const Database opened(withPassword, windowOpening(dialogs)); }
    EXPECT_EQ(dialogs.shown.size(), 1u);
    { const Database again(withPassword, windowOpening(dialogs)); }
    EXPECT_EQ(dialogs.shown.size(), 2u);
    // Checked for an opening that does not follow (the user stayed), it is wiped.
    { const Database checked(withPassword, windowOpening(dialogs, PasswordUse::HandOver)); }
    forgetHandedOverPassword();
    { const Database opened(withPassword, windowOpening(dialogs)); }
    EXPECT_EQ(dialogs.shown.size(), 4u);

    // A server that is not running is said to be so, in bounded time.
    const QTemporaryDir nowhere;
    QString stopped = empty.path();
    stopped.replace(QRegularExpression(QStringLiteral("host=[^&]*")),
                    QStringLiteral("host=") + nowhere.path());
    try {
        Database none(stopped);
        ADD_FAILURE() << "opened";
    } catch (const StoreError& error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("the server is not running")))
            << error.what();
    }

    QElapsedTimer clock;
    clock.start();
    EXPECT_THROW(Database(QStringLiteral("postgresql://192.0.2.1/book?connect_timeout=2")),
                 StoreError);
    EXPECT_THROW(Database(QStringLiteral("postgresql://localhost:1/book")), StoreError);
    EXPECT_LT(clock.elapsed(), 10000);

    TempBook file;
    // Outside the test server: a book in a file, on any run.
    const QString path = file.folder() + QStringLiteral("/from.db");
    {
        Database made(path);
        made.run(
            QStringLiteral("INSERT INTO \"Addresses\" (\"Name\", \"Address\", \"Notes\", \"3\") "
                           "VALUES (?, NULL, '', -1), (?, ?, ?, 0)"),
            {QString::fromUtf8("東京, 太郎"), QStringLiteral("O'Brien, Pat"),
             QStringLiteral("1 Quay\tRoad"), QStringLiteral("line one\nline two")});
        made.run(QStringLiteral("UPDATE \"Ini\" SET \"VerticalAdjustment\" = -120"));
        // Enough rows for two full batches of the copy and a shorter last one.
        made.run(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                                "WHERE i < 250) INSERT INTO \"Addresses\" (\"Name\", \"7\") "
                                "SELECT printf('Person %03d', i), -(i % 2) FROM n"));
    }
    TempBook server;
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    const QString back = file.folder() + QStringLiteral("/back.db");
    EXPECT_EQ(runCopyCommand({path, server.path(), false}, outStream, errStream), 0);
    EXPECT_EQ(runCopyCommand({path, server.path(), false}, outStream, errStream), 1);
    EXPECT_TRUE(err.contains(QStringLiteral("--append")));
    EXPECT_EQ(runCopyCommand({server.path(), back, false}, outStream, errStream), 0);
    const Database before(path, Database::Access::ReadOnly);
    const Database after(back, Database::Access::ReadOnly);
    for (const schema::Table& table : schema::tables()) {
        const QString text = QStringLiteral("SELECT * FROM ") + sql::quoteIdentifier(table.name);
        QSqlQuery a = before.run(text);
        QSqlQuery b = after.run(text);
        int rows = 0;
        while (a.next()) {
            ASSERT_TRUE(b.next()) << table.name.toStdString();
            for (int i = 0; i < table.columns.size(); ++i) {
                EXPECT_EQ(a.value(i), b.value(i)) << table.columns[i].toStdString();
                EXPECT_EQ(a.value(i).isNull(), b.value(i).isNull());
            }
            ++rows;
        }
        EXPECT_FALSE(b.next());
        EXPECT_GT(rows, 0) << table.name.toStdString();
    }
}

} // namespace
} // namespace ravelbook
