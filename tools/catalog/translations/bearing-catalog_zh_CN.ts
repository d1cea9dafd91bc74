<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>CatalogueHeader</name>
    <message>
        <source>文件“%1”是空文件，不是轴承数据库，程序没有改动它。请换上完整的数据库文件 bde.mdb 后再查询。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件“%1”是较新格式（Access 2007 及以后）的数据库，本程序只能读取 Access 97 至 2003 格式的 .mdb 数据库，程序没有改动它。请在 Access 中将它另存为 Access 2002-2003 格式的 .mdb 文件后再查询。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件“%1”不完整（只有 %2 字节，不足一个数据库页），程序没有改动它。请换上完整的数据库文件 bde.mdb 后再查询。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件“%1”不是数据库文件，程序没有改动它。请换上轴承数据库文件 bde.mdb 后再查询。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Connection</name>
    <message>
        <source>找不到数据库文件“%1”。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1”是一个文件夹，不是数据库文件。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法读取数据库文件：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法识别数据库文件“%1”的格式：文件头是封存状态的标志，不是 Jet 数据库的标志。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法识别数据库文件“%1”的格式：它不是 Jet 数据库。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法打开数据库文件“%1”：%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>连接字符串中的数据提供程序“%1”无法使用，只支持 Microsoft.Jet.OLEDB.4.0。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>连接字符串中没有指定数据库文件（Data Source）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数据库连接没有打开。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数据库文件“%1”在连接之后被修改了，请重新查询。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法读取数据库文件“%1”：%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Engine</name>
    <message>
        <source>排序表达式无效：&quot;%1&quot;（应为列名、一个空格和 ASC 或 DESC）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>排序表达式无效：&quot;%1&quot;（排序方向应为 ASC 或 DESC）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>排序表达式无效：&quot;%1&quot;（找不到列 &quot;%2&quot;）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>（在语句末尾）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>（在 &quot;%1&quot; 附近）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>找不到列 &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>找不到表 &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>表 &quot;%1&quot; 的行数过多，无法查询</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>查询语句为空</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>查询语句有误：语句应以 SELECT 开头</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>查询语句有误：SELECT 之后应为 *</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>查询语句有误：缺少 FROM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>查询语句有误：FROM 之后缺少表名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>查询语句有误：WHERE 之后缺少条件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>查询语句有误：ORDER 之后缺少 BY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>查询语句有误：ORDER BY 之后缺少列名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>查询语句有误：语句结尾有多余的内容</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>查询语句有误：OR 之后缺少条件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>查询语句有误：AND 之后缺少条件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>查询语句有误：NOT 之后缺少条件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>查询语句有误：左括号之后缺少条件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>查询语句有误：缺少右括号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>查询语句有误：运算符 &quot;%1&quot; 之后缺少值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>查询语句有误：NOT 之后应为 LIKE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>查询语句有误：缺少比较运算符</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>查询语句有误：%1 之后缺少值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>查询语句有误：数值超出范围</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>查询语句有误：条件嵌套超过 %1 层</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文本值缺少结束的引号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>查询语句有误：无法识别的符号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>表的内容超过 4 GB，无法载入。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Enquiry</name>
    <message>
        <source>无法读取询价单“%1”：%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件太大（%1 MB），询价单最多 %2 MB。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件中有 NUL 字节，像是没有字节顺序标记的 UTF-16 文本或不是文本；请在 Excel 中另存为 CSV UTF-8 或 .xlsx。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>这是一个文件夹，不是文件。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>这一行太长（%1 个字符），最多 %2 个字符：每行写一个型号或尺寸。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>这一行含有控制字符 %1，请删去后再查。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>这一行含有无法识别的字节：文件的编码可能不是 UTF-8、UTF-16 或 GB18030，请另存为 UTF-8 再打开。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>这一行没有型号或尺寸，只有数量或备注：型号或尺寸写在第一列。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>这一行的引号没有配对：引号里的文字要以另一个引号结束。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>不是 Excel 工作簿（.xlsx 是 zip 文件，这个文件不是：%1）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>工作簿已损坏：无法读取其中的 %1。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>工作簿中的 %1 太大（%2 MB），不像询价单。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>工作簿已损坏：%1 不是完好的 XML（%2）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>这个工作簿中没有工作表（或不是 Excel 工作簿）。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileIo</name>
    <message>
        <source>无法打开文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法读取文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法创建临时文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法写入文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法创建文件</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Interchange</name>
    <message>
        <source>型号或尺寸</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>内径 d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>外径 D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>高度 B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>品牌</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>公差</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>起始型号的类型</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>尺寸给了两次：“%1”已是尺寸，请不要再另给内径、外径或高度。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>型号前的品牌“%1”与所选品牌“%2”不同，请只给一个品牌。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1”中没有型号：请写型号的字母和数字，如 6204-2RS。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>品牌“%1”后没有型号：请写成 %1 6204 这样。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请输入型号（如 6204-2RS）或尺寸（如 20x47x14，或分别给出内径、外径、高度）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>型号 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>，品牌 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>（%1）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>内径大于外径，已按 内径%1 × 外径%2 查找</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1“%2”的分母是 0，请写成 1/2&quot; 或 1-3/8&quot; 这样的英寸分数。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1“%2”是负数，尺寸须大于 0。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1“%2”不是尺寸：请写毫米数（如 47 或 46.9），或带 &quot; 或 in 的英寸数（如 1/2&quot;、0.5in、1-3/8&quot;）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1“%2”是 0，尺寸须大于 0。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1“%2”太大：尺寸最大为 %3 毫米。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>公差“%1”无效：请写 0 到 %2 之间的毫米数，如 0.2。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>尺寸“%1”写法不对：按 内径d×外径D×高度B 的顺序写两个或三个尺寸，如 20x47x14 或 20x47。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>类型“%1”与起始型号的“%2”不同：尺寸相同，不能互换</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1含有无法识别的字符（不是 UTF-8 文字），请重新输入。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1太长（%2 个字符），最多 %3 个字符。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JetReader</name>
    <message>
        <source>数据库文件已损坏：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>不是完整的 Jet 数据库文件：文件只有 %1 字节。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>不是 Jet 数据库文件：文件开头没有 Jet 数据库的标志。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>不是 Jet 3 或 Jet 4.0 数据库文件（版本号 %1，可能是 Access 2007 以后的 accdb 格式）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>不是完整的 %1 数据库文件：文件只有 %2 字节。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数据库文件不完整：大小 %1 字节不是整页（每页 %2 字节），文件可能被截断。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数据库文件已加密，无法读取。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第 2 页不是系统表 MSysObjects 的定义。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1指向第 %2 页，但文件只有 %3 页，文件可能被截断。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>长文本</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>长文本的位置无效（第 %1 页）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>长文本的链接无效（第 %1 页）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>长文本字段太短。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>长文本的链接形成了循环。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>列“%1”的值太短。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第 %1 页第 %2 行的位置无效。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第 %1 页第 %2 行的转移指针无效。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第 %1 页的一行的转移指针形成了循环。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>转移的行</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法读取第 %1 页。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第 %1 页的一行转移到了第 %2 页，但那一页不是同一个表的数据页。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第 %1 页有一行无法解析。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第 %1 页有一行的值超出了该行。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>表“%1”的定义续页无效（第 %2 页）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>表“%1”的定义续页形成了循环。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>表“%1”的定义续页</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>表“%1”的定义不完整：列的定义超出了定义页。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>表“%1”的定义</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>表“%1”的页面分配表</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>表“%1”的空闲页面表</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>表“%1”的定义无法读取。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>表“%1”没有列。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>表“%1”的页面分配表无法识别。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>表“%1”的页面分配表无效。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>表“%1”的数据</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第 %1 页的行数无效。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数据库文件的文字使用代码页 %1，本系统无法转换这种代码页。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>系统表 MSysObjects 没有任何记录。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>系统表 MSysObjects 缺少列“%1”。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法打开数据库文件。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JetText</name>
    <message>
        <source>text starting with U+FEFF cannot be stored</source>
        <translation>以 U+FEFF 开头的文字无法存储</translation>
    </message>
</context>
<context>
    <name>JetWriter</name>
    <message>
        <source>memo longer than 16 MB</source>
        <translation>备注超过 16 MB</translation>
    </message>
    <message>
        <source>row of %1 bytes does not fit in one page; store long text as Memo</source>
        <translation>一行 %1 字节，一页放不下；较长的文字请存为备注（Memo）</translation>
    </message>
    <message>
        <source>file too large for its page usage map</source>
        <translation>文件太大，页面使用表容纳不下</translation>
    </message>
    <message>
        <source>table name &quot;%1&quot; is longer than 255 characters; choose a shorter name</source>
        <translation>表名“%1”超过 255 个字符；请另选一个较短的表名</translation>
    </message>
    <message>
        <source>table name &quot;%1&quot; must be letters A-Z or a-z, digits or the underscore, the characters the engine&apos;s name index is keyed by here; choose another name</source>
        <translation>表名“%1”只能由字母 A-Z、a-z、数字和下划线组成（数据库引擎的名称索引在此只能为这些字符准确生成键值）；请另选一个表名</translation>
    </message>
    <message>
        <source>table name &quot;%1&quot; is the name of a system table; choose another name</source>
        <translation>表名“%1”是系统表的名称；请另选一个表名</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>line %1: %2</source>
        <translation>第 %1 行：%2</translation>
    </message>
    <message>
        <source>line %1, column %2: %3</source>
        <translation>第 %1 行，第 %2 列：%3</translation>
    </message>
    <message>
        <source>line %1, column %2 (%3): %4</source>
        <translation>第 %1 行，第 %2 列（%3）：%4</translation>
    </message>
    <message>
        <source>extra field; the header names %1 columns</source>
        <translation>字段多余；标题行只有 %1 列</translation>
    </message>
    <message>
        <source>missing field; the record has %1 fields but the header names %2 columns</source>
        <translation>缺少字段；这一条记录有 %1 个字段，而标题行有 %2 列</translation>
    </message>
    <message>
        <source>the file is empty; its first line must name the columns</source>
        <translation>文件是空的；第一行须写明各列的名称</translation>
    </message>
    <message>
        <source>empty column name; every column needs one</source>
        <translation>列名为空；每一列都要有名称</translation>
    </message>
    <message>
        <source>duplicate column name; column %1 is &quot;%2&quot; (names ignore letter case)</source>
        <translation>列名重复；第 %1 列已是“%2”（列名不分大小写）</translation>
    </message>
    <message>
        <source>the quoted field is not closed before the end of the file</source>
        <translation>带引号的字段直到文件末尾都没有闭合</translation>
    </message>
    <message>
        <source>a quote inside an unquoted field; quote the whole field and double the quotes inside it</source>
        <translation>未加引号的字段中有引号；请给整个字段加上引号，并把其中的引号写两遍</translation>
    </message>
    <message>
        <source>a carriage return without a line feed; quote the field to keep it</source>
        <translation>回车符后面没有换行符；要保留它，请给字段加上引号</translation>
    </message>
    <message>
        <source>text after the closing quote; double a quote that belongs to the field</source>
        <translation>右引号后面还有文字；属于字段内容的引号请写两遍</translation>
    </message>
    <message>
        <source>invalid UTF-8 (byte %1)</source>
        <translation>不是有效的 UTF-8（字节 %1）</translation>
    </message>
    <message>
        <source>the file could not be read any further</source>
        <translation>文件无法继续读取</translation>
    </message>
    <message>
        <source>%1 is not a number</source>
        <translation>%1 不是数字</translation>
    </message>
    <message>
        <source>%1 is out of range for a Double</source>
        <translation>%1 超出了 Double 的范围</translation>
    </message>
    <message>
        <source>%1 is not a whole number</source>
        <translation>%1 不是整数</translation>
    </message>
    <message>
        <source>%1 is out of range for a Long (-2147483648 to 2147483647)</source>
        <translation>%1 超出了 Long 的范围（-2147483648 至 2147483647）</translation>
    </message>
    <message>
        <source>row %1 holds %2, which %3 cannot hold; choose an --encoding that can, such as UTF-8 or GB18030</source>
        <translation>第 %1 行含有 %2，%3 无法表示；请用 --encoding 选一种能表示它的编码，例如 UTF-8 或 GB18030</translation>
    </message>
    <message>
        <source>writing the CSV output failed</source>
        <translation>写出 CSV 失败</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no table &quot;%2&quot; (tables: %3)</source>
        <translation>“%1”中没有表“%2”（现有的表：%3）</translation>
    </message>
    <message>
        <source>none</source>
        <translation>无</translation>
    </message>
    <message>
        <source>the byte sequence %1 is neither UTF-8 nor %2 text; name the file&apos;s encoding with --encoding (&apos;iconv --list&apos; shows the names)</source>
        <translation>字节 %1 既不是 UTF-8 也不是 %2 文本；请用 --encoding 指明文件的编码（“iconv --list”列出可用的名称）</translation>
    </message>
    <message>
        <source>the byte sequence %1 is not %2 text, which the file&apos;s byte-order mark names; name its encoding with --encoding</source>
        <translation>字节 %1 不是 %2 文本（文件的字节顺序标记表明是 %2）；请用 --encoding 指明文件的编码</translation>
    </message>
    <message>
        <source>the byte sequence %1 is not %2 text, the encoding --encoding names</source>
        <translation>字节 %1 不是 %2 文本（--encoding 指定的编码）</translation>
    </message>
    <message>
        <source>the byte sequence %1 is not UTF-8 text; name the file&apos;s encoding with --encoding</source>
        <translation>字节 %1 不是 UTF-8 文本；请用 --encoding 指明文件的编码</translation>
    </message>
    <message>
        <source>%1 names column &quot;%2&quot;, which the CSV header does not have</source>
        <translation>%1 指定的列“%2”在 CSV 标题行中不存在</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists; add --force to replace it</source>
        <translation>“%1”已存在；要替换它，请加上 --force</translation>
    </message>
    <message>
        <source>&quot;%1&quot; changed while it was being imported</source>
        <translation>导入期间“%1”被改动了</translation>
    </message>
    <message>
        <source>importing: %1 / %2 rows</source>
        <translation>正在导入：%1 / %2 行</translation>
    </message>
    <message>
        <source>%1 rows written to %2 (read as %3)</source>
        <translation>已写入 %1 行到 %2（按 %3 读取）</translation>
    </message>
    <message>
        <source>Run &apos;bearing-catalog --help&apos; for usage.</source>
        <translation>用法请运行“bearing-catalog --help”。</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>未知选项 %1</translation>
    </message>
    <message>
        <source>option %1 takes no value</source>
        <translation>选项 %1 不带值</translation>
    </message>
    <message>
        <source>option %1 needs a value (write %1=VALUE for one that begins with --)</source>
        <translation>选项 %1 需要一个值（值以 -- 开头时请写成 %1=值）</translation>
    </message>
    <message>
        <source>missing the %1</source>
        <translation>缺少%1</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>多余的参数“%1”</translation>
    </message>
    <message>
        <source>%1 has an empty column name in &quot;%2&quot;</source>
        <translation>%1 的“%2”中有空的列名</translation>
    </message>
    <message>
        <source>--delimiter takes comma, tab or semicolon (or the character itself), not &quot;%1&quot;</source>
        <translation>--delimiter 只接受 comma、tab 或 semicolon（或该字符本身），不接受“%1”</translation>
    </message>
    <message>
        <source>--encoding needs the name of an encoding, such as GB18030</source>
        <translation>--encoding 需要一个编码名称，例如 GB18030</translation>
    </message>
    <message>
        <source>%1 and --at-rest cannot be given together</source>
        <translation>%1 和 --at-rest 不能同时使用</translation>
    </message>
    <message>
        <source>CSV file</source>
        <translation>CSV 文件</translation>
    </message>
    <message>
        <source>MDB file</source>
        <translation>MDB 文件</translation>
    </message>
    <message>
        <source>statement</source>
        <translation>查询语句</translation>
    </message>
    <message>
        <source>%1 records</source>
        <translation>%1 条记录</translation>
    </message>
    <message>
        <source>cannot open &quot;%1&quot; for reading: %2</source>
        <translation>无法打开“%1”进行读取：%2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a database file, not a CSV file; import reads the CSV file first and writes the database second: bearing-catalog import CSV MDB</source>
        <translation>“%1”是数据库文件，不是 CSV 文件；import 先读 CSV 文件，再写数据库文件：bearing-catalog import CSV MDB</translation>
    </message>
    <message>
        <source>columns &quot;%1&quot; and &quot;%2&quot; both stand for %3; keep one of them</source>
        <translation>列“%1”和“%2”都代表 %3，请只保留其中一列</translation>
    </message>
    <message>
        <source>&quot;%1&quot; lacks the columns the search needs: %2; add them, or give --allow-missing to import it without them</source>
        <translation>“%1”缺少查询需要的列：%2；请补上这些列，或加 --allow-missing 在缺少它们的情况下导入</translation>
    </message>
    <message>
        <source>column &quot;%1&quot; is named by both %2 and %3</source>
        <translation>列“%1”同时由 %2 和 %3 指定</translation>
    </message>
    <message>
        <source>%1 names column &quot;%2&quot;, which holds model numbers, brand models or bearing types and is always stored as text</source>
        <translation>%1 指定了列“%2”，该列存放型号、品牌型号或轴承类型，总是存为文本</translation>
    </message>
    <message>
        <source>Long</source>
        <translation>长整型</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>双精度型</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文本</translation>
    </message>
    <message>
        <source>, as the command line names it</source>
        <translation>，按命令行指定</translation>
    </message>
    <message>
        <source>, every value a whole number</source>
        <translation>，每个值都是整数</translation>
    </message>
    <message>
        <source>, every value a number</source>
        <translation>，每个值都是数字</translation>
    </message>
    <message>
        <source>: line %1 holds %2, which is not a number</source>
        <translation>：第 %1 行的 %2 不是数字</translation>
    </message>
    <message>
        <source>: no values</source>
        <translation>：没有值</translation>
    </message>
    <message>
        <source>%1 (from &quot;%2&quot;)</source>
        <translation>%1（来自“%2”）</translation>
    </message>
    <message>
        <source>The search refuses this file until it has the columns %1.</source>
        <translation>此文件补上列 %1 之前，查询会拒绝它。</translation>
    </message>
    <message>
        <source>column &quot;%1&quot; is given to both %2 and %3</source>
        <translation>列“%1”同时给了 %2 和 %3</translation>
    </message>
    <message>
        <source>--mode takes 0 (all model columns), 1 (new model), 2 (old model), 3 (brand model) or -1 (none selected), not &quot;%1&quot;</source>
        <translation>--mode 可取 0（全部型号列）、1（新型号）、2（旧型号）、3（品牌型号）或 -1（未选择），不接受“%1”</translation>
    </message>
    <message>
        <source>--sort takes a column (%1), a space and ASC or DESC, not &quot;%2&quot;</source>
        <translation>--sort 应为列名（%1）、一个空格和 ASC 或 DESC，不接受“%2”</translation>
    </message>
    <message>
        <source>--type &quot;%1&quot; is not a listed type, and types are matched whole; the listed types that begin with it: %2</source>
        <translation>--type“%1”不是列表中的类型，而类型须整体相符；以它开头的列表类型：%2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is an Excel workbook, not a CSV file; save it in Excel as &quot;CSV UTF-8&quot; or &quot;Unicode Text&quot; and import that</source>
        <translation>“%1”是 Excel 工作簿，不是 CSV 文件；请在 Excel 中将它另存为“CSV UTF-8”或“Unicode 文本”后再导入</translation>
    </message>
    <message>
        <source>no bearing matches &quot;%1&quot;, so there is no size to look up</source>
        <translation>没有与“%1”相符的轴承，因此没有可查找的尺寸</translation>
    </message>
    <message>
        <source>the row of &quot;%1&quot; (%2) has no size to look up</source>
        <translation>“%1”的记录（%2）没有尺寸可查</translation>
    </message>
    <message>
        <source>same size as %1</source>
        <translation>与 %1 尺寸相同</translation>
    </message>
    <message>
        <source>--size takes d,D,B (inner diameter, outer diameter, height; leave one out as in 20,,14), not &quot;%1&quot;</source>
        <translation>--size 需要 d,D,B（内径、外径、高度；可空出一项，如 20,,14），不接受“%1”</translation>
    </message>
    <message>
        <source>--explain takes a designation alone</source>
        <translation>--explain 只接受一个型号</translation>
    </message>
    <message>
        <source>--same-size takes the size from the designation&apos;s row; give either it or --size</source>
        <translation>--same-size 从型号所在记录取尺寸；它与 --size 只能给一个</translation>
    </message>
    <message>
        <source>designation or size (or --size d,D,B)</source>
        <translation>型号或尺寸（或 --size d,D,B）</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;; the commands are import, export, sql, query, interchange and check</source>
        <translation>未知命令“%1”；可用的命令有 import、export、sql、query、interchange 和 check</translation>
    </message>
    <message>
        <source>standard input could not be read to its end</source>
        <translation>标准输入无法读到末尾</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>标准输入</translation>
    </message>
    <message>
        <source>--batch needs the enquiry list&apos;s file, or - for standard input</source>
        <translation>--batch 需要询价单文件，或用 - 表示标准输入</translation>
    </message>
    <message>
        <source>--xlsx needs the workbook file to write</source>
        <translation>--xlsx 需要要写入的工作簿文件</translation>
    </message>
    <message>
        <source>--batch takes each designation or size from its list, so %1 cannot be given with it (--brands chooses the brand columns)</source>
        <translation>--batch 从询价单中逐行读取型号或尺寸，因此不能同时给出 %1（品牌列用 --brands 选择）</translation>
    </message>
    <message>
        <source>%1 goes with --batch FILE</source>
        <translation>%1 只能与 --batch 文件 一起使用</translation>
    </message>
    <message>
        <source>bearing-catalog: builds, exports and queries bearing catalogue files

Usage:
  bearing-catalog import [--table NAME] [--double COLS] [--long COLS] [--text COLS] [--allow-missing] [--for-access|--at-rest] [--force] [--encoding NAME] [--delimiter SEP] CSV MDB
  bearing-catalog export [--table NAME] [--encoding NAME] [--delimiter SEP] [--no-bom] MDB
  bearing-catalog sql [--db FILE] STATEMENT
  bearing-catalog query [--mode N] [--model T] [--outer X] [--inner X] [--height X] [--brand B] [--type T] [--sort &quot;FIELD ASC|DESC&quot;] [--print-sql]
  bearing-catalog interchange [--size d,D,B] [--tolerance MM] [--brand B] [--same-size] [DESIGNATION|SIZE]
  bearing-catalog interchange --explain DESIGNATION
  bearing-catalog interchange --batch FILE|- [--brands B1,B2,...] [--tolerance MM] [--xlsx OUT]
  bearing-catalog --help

COLS is a comma-separated list of column names. SEP is comma, tab or semicolon. Options take &quot;--opt VALUE&quot; or &quot;--opt=VALUE&quot;.
import reads UTF-8, UTF-16 with its byte-order mark, or GB18030 (as Excel saves CSV on a Chinese system), and takes the separator from the header line; --encoding names any encoding &apos;iconv --list&apos; shows.
Into %1, import takes the grid&apos;s titles or the column names in any case, refuses a CSV without one of the seven columns the search needs unless --allow-missing, and stores WJIN, NJIN and GDU as numbers when every value is one unless --text names them.
query --mode N says where --model is looked for: 0 all three model columns, 1 the new model (newNO), 2 the old model (oldNO), 3 the brand model (DZAO), -1 none (as the window with no search mode chosen).
interchange finds what replaces a bearing: any maker&apos;s designation (&quot;6204 2RS&quot;, &quot;NSK 6204DDU&quot;) or a measured size (&quot;20x47x14&quot;, 1/2&quot; in inches) within --tolerance millimetres (default 0.2).
interchange --batch looks up a customer&apos;s enquiry list (a text or CSV file, an .xlsx workbook&apos;s first sheet, or - for standard input; one designation or size per line, then a quantity and a remark) and prints a line per enquiry line: how it was read, its status and the best replacement of each brand (--brands, default the six the catalogue holds most of); --xlsx writes that table as a workbook.
Defaults: --table %1, --db bde.mdb, --mode 1; import signs the file at rest; export writes UTF-8 with its byte-order mark and commas.
import --for-access writes the Jet signature instead, to open the file in the database&apos;s own application (--working is its old name); the window and query read either.
</source>
        <translation>bearing-catalog：轴承型号查询的命令行工具，用于生成、导出和查询轴承目录文件

用法：
  bearing-catalog import [--table 表名] [--double 列] [--long 列] [--text 列] [--allow-missing] [--for-access|--at-rest] [--force] [--encoding 编码] [--delimiter 分隔符] CSV MDB
  bearing-catalog export [--table 表名] [--encoding 编码] [--delimiter 分隔符] [--no-bom] MDB
  bearing-catalog sql [--db 文件] 查询语句
  bearing-catalog query [--mode N] [--model 型号] [--outer 外径] [--inner 内径] [--height 厚度] [--brand 品牌] [--type 类型] [--sort &quot;字段 ASC|DESC&quot;] [--print-sql]
  bearing-catalog interchange [--size d,D,B] [--tolerance 毫米] [--brand 品牌] [--same-size] [型号|尺寸]
  bearing-catalog interchange --explain 型号
  bearing-catalog interchange --batch 文件|- [--brands 品牌1,品牌2,...] [--tolerance 毫米] [--xlsx 输出文件]
  bearing-catalog --help

“列”是以逗号分隔的列名列表。分隔符为 comma（逗号）、tab（制表符）或 semicolon（分号）。选项写作“--选项 值”或“--选项=值”。
import 读取 UTF-8、带字节顺序标记的 UTF-16 或 GB18030（中文系统上 Excel 保存的 CSV），分隔符取自标题行；--encoding 可指定“iconv --list”列出的任何编码。
导入表 %1 时，import 接受表格的列标题或不分大小写的列名；CSV 缺少查询需要的七列之一时拒绝导入，除非给出 --allow-missing；WJIN、NJIN 和 GDU 的每个值都是数字时存为数字，除非 --text 指定它们。
query 的 --mode N 决定在哪里查找 --model：0 全部三个型号列，1 新型号（newNO），2 旧型号（oldNO），3 品牌型号（DZAO），-1 不查型号列（与窗口中没有选定查询方式时相同）。
interchange 查找可互换的轴承：任一品牌的型号（“6204 2RS”、“NSK 6204DDU”）或量得的尺寸（“20x47x14”，英寸写作 1/2&quot;），尺寸公差为 --tolerance 毫米（默认 0.2）。
interchange --batch 一次查完客户的询价单（文本或 CSV 文件、.xlsx 工作簿的第一个工作表，或用 - 表示标准输入；每行一个型号或尺寸，其后可有数量和备注），每个询价行输出一行：识别为什么、状态以及各品牌的最佳替换型号（--brands 指定品牌，默认为目录中行数最多的六个品牌）；--xlsx 把这张表写成工作簿。
默认值：--table %1，--db bde.mdb，--mode 1；import 生成的文件为静止状态；export 写出带字节顺序标记、以逗号分隔的 UTF-8。
import --for-access 改为写入 Jet 签名，以便在数据库自带的应用程序中打开该文件（旧名称为 --working）；窗口和 query 两种文件都能读取。
</translation>
    </message>
    <message>
        <source>catalogue (bde.mdb)</source>
        <translation>数据库（bde.mdb）</translation>
    </message>
    <message>
        <source>check reads a catalogue named %1, as the search does; give its folder or that file, not &quot;%2&quot;</source>
        <translation>check 与查询一样只读名为 %1 的数据库：请给出它所在的文件夹或这个文件，而不是“%2”</translation>
    </message>
    <message>
        <source>cannot enter the folder &quot;%1&quot;: %2</source>
        <translation>无法进入文件夹“%1”：%2</translation>
    </message>
    <message>
        <source>%1 rows checked, nothing found</source>
        <translation>检查了 %1 行，没有发现问题</translation>
    </message>
    <message>
        <source>%1 rows checked, %2 findings:</source>
        <translation>检查了 %1 行，发现 %2 个问题：</translation>
    </message>
    <message>
        <source>
  bearing-catalog check [--fix-report FILE.xlsx] [bde.mdb]
check reads the catalogue through the search's guard, changes nothing, and prints one CSV line for each row that contradicts its own designation or that the search cannot match as typed; it exits with 0 when it finds nothing and 1 otherwise.
</source>
        <translation>
  bearing-catalog check [--fix-report 文件.xlsx] [bde.mdb]
check 像查询一样经过数据库保护读取数据库，不作任何改动；每一行与自身型号矛盾、或查询无法按输入匹配的记录输出一行 CSV；没有发现问题时退出码为 0，否则为 1。
</translation>
    </message>
    <message>
        <source>findings</source>
        <translation>检查结果</translation>
    </message>
    <message>
        <source>catalogue</source>
        <translation>数据库</translation>
    </message>
    <message>
        <source>checked</source>
        <translation>检查时间</translation>
    </message>
    <message>
        <source>rows</source>
        <translation>行数</translation>
    </message>
</context>
<context>
    <name>ResultSet</name>
    <message>
        <source>结果集没有打开，无法排序。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SearchRun</name>
    <message>
        <source>当前文件夹“%1”中没有数据库文件“%2”。请把轴承数据库复制到这个文件夹，或在数据库所在的文件夹中启动程序。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数据库文件“%1”正被另一个查询使用，等了 %2 秒仍未用完，请稍后再试。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法锁定数据库文件“%1”：无法打开锁文件“%2”（%3）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未知</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数字</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>货币</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>是/否</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>日期/时间</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文本</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>备注</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>二进制</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OLE 对象</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>同步复制 ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>其他</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数据库文件“%1”中没有表“%2”。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>、“%1”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数据库文件“%1”的表“%2”缺少列%3。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数据库文件“%1”的表“%2”中，列“%3”是%4类型，查询需要文本或数字。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打开数据库出现致命的错误！！！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>错误</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CatalogueCheck</name>
    <message>
        <source>尺寸与标准不符</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>型号之间不一致</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>轴承类型与型号不符</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>品牌词不对</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>品牌型号重复且值不同</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>没有任何型号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>查询无法按预期匹配的值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>类型框只列出固定的类型名称，选类型查询找不到这一行</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>含全角字符：输入法打出的半角字母数字找不到这一行</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>尺寸前后有空格：按尺寸查询找不到这一行</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>值前后有空格：按品牌或整个值查询找不到这一行</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>尺寸不是数字：按尺寸查询找不到这一行，也无法与标准尺寸比较</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>尺寸按文字保存，查询只认数字的通常写法</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>品牌词后应有一个空格：选品牌查询找不到这一行</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>没有品牌词：品牌型号应以品牌列表中的品牌开头，如 SKF 6204</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>品牌“%1”不在品牌列表中：选品牌查询找不到这一行</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>新型号、旧型号和品牌型号都是空的：任何型号都查不到这一行</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>同一品牌型号已在第 %1 行，值不同</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 的标准尺寸（%2）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>内径与外径对调</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>存的是内圈宽度 B，高度应为总宽 T</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 读作 %2，而新型号是 %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 是%2（%3）</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TextEncoding</name>
    <message>
        <source>the file holds NUL bytes, as UTF-16 text without a byte-order mark does; name its encoding with --encoding (UTF-16LE or UTF-16BE)</source>
        <translation>文件中有 NUL 字节，像是没有字节顺序标记的 UTF-16 文本；请用 --encoding 指明它的编码（UTF-16LE 或 UTF-16BE）</translation>
    </message>
    <message>
        <source>the file could not be read to its end</source>
        <translation>文件无法读到末尾</translation>
    </message>
    <message>
        <source>this system does not know the encoding &quot;%1&quot;; &apos;iconv --list&apos; shows the names it knows</source>
        <translation>本系统不认识编码“%1”；“iconv --list”列出它认识的名称</translation>
    </message>
</context>
</TS>
